#include "pictureprefetch.h"

#include "picturefile.h"

#include <system_error>

PicturePrefetch *PicturePrefetch::running = nullptr;

PicturePrefetch::PicturePrefetch(std::initializer_list<std::string_view> writtenPaths)
{
    Q_ASSERT(!running);
    for (std::string_view path : writtenPaths) {
        try {
            pending.push_back({std::string(path), std::async(std::launch::async, [path = std::string(path)] {
                                   return PictureFile::read(path);
                               })});
        } catch (const std::system_error &) {
            // No thread to spare: the picture is read when it is asked for.
        }
    }
    running = this;
}

PicturePrefetch::~PicturePrefetch()
{
    running = nullptr;
    // Each future of std::async waits for its thread as it is destroyed.
}

std::optional<QImage> PicturePrefetch::take(std::string_view writtenPath)
{
    if (!running)
        return std::nullopt;
    auto &pending = running->pending;
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->writtenPath == writtenPath) {
            std::future<QImage> picture = std::move(it->picture);
            pending.erase(it);
            return picture.get();
        }
    }
    return std::nullopt;
}
