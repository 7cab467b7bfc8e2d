#include "gallery/jpegdecoder.h"

#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace gallery {

namespace {

// libjpeg takes its fast bit reader only while a few KB of data lie ahead in the buffer, so the
// pieces are large: a refill costs the slow path for the last 3 KB of each piece only.
constexpr qint64 kPiece = 128 * 1024;

struct ErrorManager : jpeg_error_mgr
{
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(static_cast<ErrorManager *>(info->err)->jump, 1);
}

// Warnings about damaged data: the picture is shown as libjpeg makes it, as Qt's reader does.
void onMessage(j_common_ptr) {}

struct Source : jpeg_source_mgr
{
    QIODevice *device = nullptr;
    std::vector<JOCTET> buffer;
};

void initSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr info)
{
    auto *source = static_cast<Source *>(info->src);
    qint64 got = source->device->read(reinterpret_cast<char *>(source->buffer.data()), kPiece);
    if (got <= 0) {
        // The file ends early: an end marker lets libjpeg finish (it warns, and fills the rest).
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->next_input_byte = source->buffer.data();
    source->bytes_in_buffer = std::size_t(got);
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    auto *source = static_cast<Source *>(info->src);
    if (count <= 0)
        return;
    auto remaining = std::size_t(count);
    while (remaining > source->bytes_in_buffer) {
        remaining -= source->bytes_in_buffer;
        source->bytes_in_buffer = 0;
        fillInput(info);
    }
    source->next_input_byte += remaining;
    source->bytes_in_buffer -= remaining;
}

void termSource(j_decompress_ptr) {}

} // namespace

struct JpegDecoder::State
{
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    Source source;
    bool created = false;
    bool header = false;
    // Where `run` writes: the rows of the picture being decoded.
    uchar *bits = nullptr;
    qsizetype bytesPerLine = 0;
};

namespace {

// Runs `work` with libjpeg's errors caught; false when it stopped at one. Nothing with a
// destructor lives in these frames, so the jump out of libjpeg leaves nothing behind.
template<typename Work> bool guarded(jpeg_decompress_struct &info, ErrorManager &errors, Work work)
{
    if (setjmp(errors.jump))
        return false;
    work(info);
    return true;
}

} // namespace

JpegDecoder::JpegDecoder(QIODevice &device)
    : d(std::make_unique<State>())
{
    d->info.err = jpeg_std_error(&d->errors);
    d->errors.error_exit = onError;
    d->errors.output_message = onMessage;
    d->source.device = &device;
    d->source.buffer.resize(std::size_t(kPiece));
    d->source.init_source = initSource;
    d->source.fill_input_buffer = fillInput;
    d->source.skip_input_data = skipInput;
    d->source.resync_to_restart = jpeg_resync_to_restart;
    d->source.term_source = termSource;
    d->source.next_input_byte = nullptr;
    d->source.bytes_in_buffer = 0;
    d->created =
        guarded(d->info, d->errors, [](jpeg_decompress_struct &info) { jpeg_create_decompress(&info); });
    if (d->created)
        d->info.src = &d->source;
}

JpegDecoder::~JpegDecoder()
{
    if (d->created)
        jpeg_destroy_decompress(&d->info);
}

bool JpegDecoder::readHeader()
{
    if (!d->created)
        return false;
    d->header = guarded(d->info, d->errors, [](jpeg_decompress_struct &info) {
        if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
            std::longjmp(static_cast<ErrorManager *>(info.err)->jump, 1);
    });
    return d->header && d->info.image_width > 0 && d->info.image_height > 0;
}

QSize JpegDecoder::size() const
{
    if (!d->header)
        return QSize();
    return QSize(int(d->info.image_width), int(d->info.image_height));
}

bool JpegDecoder::ordinaryColour() const
{
    return d->header && d->info.num_components == 3 &&
           (d->info.jpeg_color_space == JCS_YCbCr || d->info.jpeg_color_space == JCS_RGB);
}

QImage JpegDecoder::read(QSize scaled)
{
    if (!ordinaryColour())
        return QImage();
    jpeg_decompress_struct &info = d->info;
    if (!scaled.isEmpty()) {
        // The smallest n/8 at which the picture is still at least `scaled`, as Qt's reader
        // chooses it; never enlarged in the decoder.
        const double factor =
            std::min(double(info.image_width) / scaled.width(), double(info.image_height) / scaled.height());
        info.scale_num = unsigned(std::clamp(int(std::ceil(8 / factor)), 1, 8));
        info.scale_denom = 8;
    }
    // Blue, green, red and a full alpha byte: the layout of Format_RGB32 in memory.
    info.out_color_space = JCS_EXT_BGRA;
    if (!guarded(info, d->errors, [](jpeg_decompress_struct &i) { jpeg_calc_output_dimensions(&i); }))
        return QImage();
    QImage picture(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (picture.isNull())
        return QImage();
    d->bits = picture.bits();
    d->bytesPerLine = picture.bytesPerLine();
    State *state = d.get();
    const bool decoded = guarded(info, d->errors, [state](jpeg_decompress_struct &i) {
        jpeg_start_decompress(&i);
        JSAMPROW rows[16];
        while (i.output_scanline < i.output_height) {
            const unsigned count = std::min(16u, i.output_height - i.output_scanline);
            for (unsigned r = 0; r < count; ++r)
                rows[r] = state->bits + qsizetype(i.output_scanline + r) * state->bytesPerLine;
            jpeg_read_scanlines(&i, rows, count);
        }
        jpeg_finish_decompress(&i);
    });
    if (!decoded)
        return QImage();
    if (!scaled.isEmpty() && picture.size() != scaled)
        picture = picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace gallery
