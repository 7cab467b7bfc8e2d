#pragma once
// A JPEG decoded with libjpeg itself, for the gallery's thumbnails: the file is read once in large
// pieces (Qt's reader hands libjpeg 4 KB at a time, which keeps its bit reader on the slow path)
// and decoded straight into the QImage's 32-bit rows. It gives the same pixels as Qt's JPEG
// reader with a scaled size: the same DCT scale (n/8), then the same smooth scale to the size asked.
// Builds without libjpeg (the Windows build, whose Qt carries its own) use Qt's reader instead.

#include <QImage>
#include <QSize>
#include <memory>

class QIODevice;

namespace gallery {

class JpegDecoder
{
public:
    // Reads from `device`, which must stay open while the decoder lives.
    explicit JpegDecoder(QIODevice &device);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder &) = delete;
    JpegDecoder &operator=(const JpegDecoder &) = delete;

    // Reads the header; false when the data is no JPEG.
    bool readHeader();
    // The picture's own size, once the header is read.
    QSize size() const;
    // Three colour components (YCbCr or RGB): what this decoder takes. Grey and CMYK pictures
    // are left to Qt's reader.
    bool ordinaryColour() const;
    // The picture at `scaled` size, or at its own size when `scaled` is empty; a null image when
    // the data is broken.
    QImage read(QSize scaled);

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace gallery
