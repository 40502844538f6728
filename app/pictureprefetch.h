#ifndef PICTUREPREFETCH_H
#define PICTUREPREFETCH_H

#include <QImage>

#include <future>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads and decodes, on threads of their own, the pictures that the code
// about to run will load, while that code does other work. While the
// prefetch lives, the first PictureFile::load of each of its paths gets the
// prefetched picture, or its error; every other load reads the file as
// always. Unclaimed pictures are waited for and dropped when it ends.
// Only the GUI thread creates, ends and asks a prefetch, one at a time.
class PicturePrefetch
{
public:
    explicit PicturePrefetch(std::initializer_list<std::string_view> writtenPaths);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch &) = delete;
    PicturePrefetch &operator=(const PicturePrefetch &) = delete;

    // The running prefetch's picture for this path, waited for and given
    // up, or nothing when no prefetch holds the path. Throws the picture's
    // error.
    static std::optional<QImage> take(std::string_view writtenPath);

private:
    struct Pending
    {
        std::string writtenPath;
        std::future<QImage> picture;
    };

    std::vector<Pending> pending;

    static PicturePrefetch *running;
};

#endif // PICTUREPREFETCH_H
