#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// The bytes of a file ("" when it is missing), read whole: a league's files
// are large, and read a character at a time they take minutes of a test in
// the sanitizer build.
inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::string();
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Every file under folder, by its path within it, with its bytes: a folder
// compared byte for byte before and after.
inline std::map<std::string, std::string> FolderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[std::filesystem::relative(entry.path(), folder).string()] = FileBytes(entry.path());
    return files;
}

// Puts the folder's files back as files holds them, removing every other.
inline void PutFolderBack(const std::string& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : FolderBytes(folder))
        if (!files.count(name)) std::filesystem::remove(folder + "/" + name);
    for (const auto& [name, bytes] : files)
        std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
