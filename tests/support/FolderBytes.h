#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

// Every file under folder, by its path within it, with its bytes: a folder
// compared byte for byte before and after.
inline std::map<std::string, std::string> FolderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Puts the folder's files back as files holds them, removing every other.
inline void PutFolderBack(const std::string& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : FolderBytes(folder))
        if (!files.count(name)) std::filesystem::remove(folder + "/" + name);
    for (const auto& [name, bytes] : files)
        std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
