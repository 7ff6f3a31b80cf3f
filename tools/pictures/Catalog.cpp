/*
 * Ties each picture's file name and size to the function that paints it, then renders the whole
 * set to BMP files. PictureCatalog builds the list and GeneratePictures walks it: an image of the
 * entry's size is made, handed to the painter and written under the entry's name. Worker threads
 * share one counter, one lock and the caller's error string, so the list must not change while
 * they run.
 */
#include "tools/pictures/Catalog.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "tools/pictures/Interface.h"
#include "tools/pictures/Parks.h"

namespace pictures {

// Pads to two digits to match the names held in park records: 7 gives "park07.bmp", 35 gives
// "park35.bmp".
std::string ParkPictureName(int park) {
    char name[32];
    std::snprintf(name, sizeof name, "park%02d.bmp", park);
    return name;
}

std::vector<PictureEntry> PictureCatalog() {
    std::vector<PictureEntry> list = {
        {"sback1.bmp", 300, 20, false, PaintTextBar},
        {"logo.bmp", 300, 200, true, PaintLogo},
        {"list1.bmp", 400, 400, true, [](Image& i) { PaintListBack(i, 0); }},
        {"list2.bmp", 400, 400, true, [](Image& i) { PaintListBack(i, 1); }},
        {"list3.bmp", 400, 400, true, [](Image& i) { PaintListBack(i, 2); }},
        {"sback2.bmp", 300, 50, false, PaintTextPanel},
        {"rat1.bmp", 50, 50, true, [](Image& i) { PaintRatingBall(i, 0); }},
        {"rat2.bmp", 50, 50, true, [](Image& i) { PaintRatingBall(i, 1); }},
        {"rat3.bmp", 50, 50, true, [](Image& i) { PaintRatingBall(i, 2); }},
        {"rat4.bmp", 50, 50, true, [](Image& i) { PaintRatingBall(i, 3); }},
        {"buback1.bmp", 200, 100, false, [](Image& i) { PaintButton(i, true, false); }},
        {"buback2.bmp", 200, 100, false, [](Image& i) { PaintButton(i, true, true); }},
        {"buback3.bmp", 200, 55, false, [](Image& i) { PaintButton(i, false, false); }},
        {"buback4.bmp", 200, 55, false, [](Image& i) { PaintButton(i, false, true); }},
        {"deptho.bmp", 640, 480, false, PaintDepthField},
        {"ecke.bmp", 265, 37, false, PaintTitleCorner},
        {"ecke2.bmp", 500, 50, false, PaintTitleBar},
        {"schedb1.bmp", 200, 65, false, PaintCard},
        {"fieldb1.bmp", 200, 65, false, PaintTag},
        {"field1.bmp", 600, 480, false, PaintFieldPicture},
        {"scoreb.bmp", 400, 45, false, PaintScoreBar},
        {"preback1.bmp", 250, 45, false, [](Image& i) { PaintPregameBar(i, 0); }},
        {"preback2.bmp", 250, 45, false, [](Image& i) { PaintPregameBar(i, 1); }},
        {"preback3.bmp", 250, 45, false, [](Image& i) { PaintPregameBar(i, 2); }},
        {"hof.bmp", 300, 80, false, PaintHallPlaque},
        {"Mouse.bmp", 16, 16, true, PaintMousePointer},
        {"bb1.bmp", 800, 600, false, [](Image& i) { PaintPark(i, GameBackdropStyle()); }},
    };
    // The lambda captures park by value because it runs long after this loop variable is gone.
    for (int park = 1; park <= kParkPictureCount; ++park)
        list.push_back({ParkPictureName(park), 800, 600, false, [park](Image& i) { PaintPark(i, MakeParkStyle(park)); }});
    return list;
}

// Expects error to arrive empty, since the result is read from it: old text would make a good run
// return false and would hide the first real failure.
bool GeneratePictures(const std::string& folder, std::string& error) {
    const std::vector<PictureEntry> list = PictureCatalog();
    // Each next++ hands a different index to one thread, so no picture is painted twice.
    std::atomic<size_t> next{0};
    std::mutex lock;
    auto work = [&] {
        for (size_t i = next++; i < list.size(); i = next++) {
            const PictureEntry& entry = list[i];
            Image img(entry.width, entry.height);
            entry.paint(img);
            std::string path = folder + "/" + entry.file;
            if (!WriteBmp(path, img)) {
                // Only the first failure is kept. The loop carries on, so the remaining pictures
                // are still written.
                std::lock_guard<std::mutex> guard(lock);
                if (error.empty()) error = "cannot write " + path;
            }
        }
    };
    // The parks take most of the time; a few threads share them out.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    // The calling thread works too, so a count of 4 starts 3 extra threads. An unknown core count
    // is reported as 0, becomes 1, and leaves the pool empty.
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The workers refer to locals of this function, so they must end before it returns. Joining
    // also lets error be read without the lock.
    for (std::thread& t : pool) t.join();
    return error.empty();
}

}  // namespace pictures
