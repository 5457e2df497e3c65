/*
 * Pulls packets from the container, feeds those of the chosen stream to the codec and hands frames
 * on through two slots. DecodeNext fills the pending slot, TakePending moves it to the shown slot,
 * and ConvertShown turns the shown one into RGBA, so a caller that is late can take several frames
 * and convert just the last. State holds everything Open acquires, and Close, which also serves a
 * failed Open, brings it back to its initial values.
 */
#include "engine/video/video_decoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>

#include "engine/render/texture.hpp"
#include "engine/video/av_error_text.hpp"
#include "engine/video/av_owners.hpp"

namespace eng {

// The codec, packet, frames and scaler free themselves; `format` and `converted` are plain
// pointers that Close has to free.
struct VideoDecoder::State {
    AVFormatContext* format = nullptr;
    AvCodecContextPtr codec;
    AvPacketPtr packet;
    AvFramePtr pending;
    AvFramePtr shown;
    AvScalerPtr scaler;
    // The converter's own picture: its vector code writes whole blocks of pixels, past the end
    // of a row whose width is not a multiple of the block, so it writes into rows padded to an
    // alignment (and a block over at the end), and the rows are copied out from there.
    std::uint8_t* converted[4] = {};
    int convertedStride[4] = {};
    int convertedWidth = 0;
    int convertedHeight = 0;
    int stream = -1;
    bool hasShown = false;
    // Set once the file has been read to its end and the codec has been told so; Seek clears it.
    bool draining = false;
    // Seconds per tick of the stream's timestamps.
    double timeBase = 0.0;
};

VideoDecoder::VideoDecoder() : s_(std::make_unique<State>()) {}

VideoDecoder::~VideoDecoder() {
    Close();
}

bool VideoDecoder::IsOpen() const {
    return s_->codec != nullptr;
}

void VideoDecoder::Close() {
    // The plain pointers go first, because assigning a fresh State would overwrite them and leak
    // what they own. Both calls accept null, so closing twice, or after a half-finished Open, does
    // no harm.
    av_freep(&s_->converted[0]);
    avformat_close_input(&s_->format);
    *s_ = State{};
}

bool VideoDecoder::Open(const std::filesystem::path& file, std::string& error) {
    Close();
    // The libraries would write their own lines to the standard error; the player logs one line
    // of its own, with the reason, for a file it can not play.
    av_log_set_level(AV_LOG_QUIET);
    State& s = *s_;
    // Each failure after this point goes through Close, so a failed Open leaves no codec behind
    // and IsOpen stays false.
    const auto fail = [&](std::string why) {
        error = std::move(why);
        Close();
        return false;
    };
    if (int r = avformat_open_input(&s.format, file.string().c_str(), nullptr, nullptr); r < 0)
        return fail(AvErrorText(r));
    if (int r = avformat_find_stream_info(s.format, nullptr); r < 0) return fail(AvErrorText(r));
    const AVCodec* decoder = nullptr;
    s.stream = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (s.stream < 0 || !decoder) return fail("no video stream that can be decoded");
    const AVStream* stream = s.format->streams[s.stream];
    s.codec.reset(avcodec_alloc_context3(decoder));
    if (!s.codec) return fail("out of memory");
    if (int r = avcodec_parameters_to_context(s.codec.get(), stream->codecpar); r < 0)
        return fail(AvErrorText(r));
    // One thread: frames come out in the call that asks for them, and runs repeat exactly.
    s.codec->thread_count = 1;
    if (int r = avcodec_open2(s.codec.get(), decoder, nullptr); r < 0) return fail(AvErrorText(r));
    if (s.codec->width <= 0 || s.codec->height <= 0) return fail("a frame size of 0");
    s.packet.reset(av_packet_alloc());
    s.pending.reset(av_frame_alloc());
    s.shown.reset(av_frame_alloc());
    if (!s.packet || !s.pending || !s.shown) return fail("out of memory");
    s.timeBase = av_q2d(stream->time_base);
    return true;
}

int VideoDecoder::Width() const {
    return s_->codec ? s_->codec->width : 0;
}

int VideoDecoder::Height() const {
    return s_->codec ? s_->codec->height : 0;
}

double VideoDecoder::Duration() const {
    const State& s = *s_;
    if (!s.format || s.stream < 0) return 0.0;
    const AVStream* stream = s.format->streams[s.stream];
    if (stream->duration > 0) return static_cast<double>(stream->duration) * s.timeBase;
    // The container's duration is in units of AV_TIME_BASE, not the stream's time base: 2500000 is
    // 2.5 seconds.
    if (s.format->duration > 0) return static_cast<double>(s.format->duration) / AV_TIME_BASE;
    return 0.0;
}

VideoDecoder::Result VideoDecoder::DecodeNext(double& seconds, std::string& error) {
    State& s = *s_;
    if (!s.codec) return Result::End;
    for (;;) {
        // The codec is asked for a frame before it is fed, since one packet may give no frame or
        // several. EAGAIN means it needs more input, and only then is another packet read. The
        // call also releases whatever the pending slot still held, so a frame that was not taken
        // is lost.
        const int got = avcodec_receive_frame(s.codec.get(), s.pending.get());
        if (got == 0) {
            const std::int64_t pts = s.pending->best_effort_timestamp != AV_NOPTS_VALUE
                                         ? s.pending->best_effort_timestamp
                                         : s.pending->pts;
            // A pts of 45000 with a time base of 1/90000 gives 0.5 seconds; a frame with no
            // timestamp at all counts as 0.
            seconds = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * s.timeBase;
            return Result::Frame;
        }
        if (got == AVERROR_EOF) return Result::End;
        if (got != AVERROR(EAGAIN)) {
            error = AvErrorText(got);
            return Result::Error;
        }
        if (s.draining) return Result::End;
        const int read = av_read_frame(s.format, s.packet.get());
        if (read == AVERROR_EOF) {
            s.draining = true;
            // A null packet starts the flush: the codec may still hold frames it was reordering,
            // and the next turns of the loop collect them before End is returned.
            avcodec_send_packet(s.codec.get(), nullptr);
            continue;
        }
        if (read < 0) {
            error = AvErrorText(read);
            return Result::Error;
        }
        if (s.packet->stream_index != s.stream) {
            av_packet_unref(s.packet.get());
            continue;
        }
        const int sent = avcodec_send_packet(s.codec.get(), s.packet.get());
        // The codec keeps its own reference to the data, so the packet can be emptied here for the
        // next read, whether or not the send succeeded.
        av_packet_unref(s.packet.get());
        // A damaged packet is skipped; the decoder says so on the frames it cannot make.
        if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
            error = AvErrorText(sent);
            return Result::Error;
        }
    }
}

void VideoDecoder::TakePending() {
    State& s = *s_;
    // Moving a frame out leaves the pending slot empty, so a second call without a new frame keeps
    // the shown one.
    if (!s.pending || !s.pending->data[0]) return;
    // av_frame_move_ref overwrites its target without releasing it, so the old picture has to be
    // dropped first.
    av_frame_unref(s.shown.get());
    av_frame_move_ref(s.shown.get(), s.pending.get());
    s.hasShown = true;
}

void VideoDecoder::ConvertShown(PixelImage& out) {
    State& s = *s_;
    if (!s.hasShown || !s.shown->data[0]) return;
    const int w = s.shown->width;
    const int h = s.shown->height;
    // sws_getCachedContext either returns the context it was given or frees it and makes another,
    // hence release() before reset(): keeping ownership here would free it twice.
    s.scaler.reset(sws_getCachedContext(s.scaler.release(), w, h,
                                        static_cast<AVPixelFormat>(s.shown->format), w, h,
                                        AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr));
    if (!s.scaler) return;
    if (s.convertedWidth != w || s.convertedHeight != h) {
        av_freep(&s.converted[0]);
        // The size stays 0 if the allocation fails, so the next call tries again instead of
        // writing into a missing buffer.
        s.convertedWidth = s.convertedHeight = 0;
        // A row padded to 64 bytes, and one row more than the picture holds.
        if (av_image_alloc(s.converted, s.convertedStride, w, h + 1, AV_PIX_FMT_RGBA, 64) < 0)
            return;
        s.convertedWidth = w;
        s.convertedHeight = h;
    }
    sws_scale(s.scaler.get(), s.shown->data, s.shown->linesize, 0, h, s.converted,
              s.convertedStride);
    const auto row = static_cast<std::size_t>(w) * 4;
    // An image already of the right size keeps its storage, so steady playback does not allocate
    // here.
    if (out.width != w || out.height != h || out.rgba.size() != row * h) {
        out.width = w;
        out.height = h;
        out.rgba.assign(row * h, 0);
    }
    // Rows are copied one by one because the strides differ: at a width of 100 a packed row is 400
    // bytes and a padded one 448.
    for (int y = 0; y < h; ++y)
        std::memcpy(out.rgba.data() + row * y, s.converted[0] + s.convertedStride[0] * y, row);
}

bool VideoDecoder::Seek(double seconds) {
    State& s = *s_;
    if (!s.format) return false;
    // Seconds become stream ticks: 2.5 at a time base of 1/1000 is 2500.
    const auto target = static_cast<std::int64_t>(seconds / s.timeBase);
    // If no key frame can be found for the target, the start of the stream is tried before giving
    // up.
    if (av_seek_frame(s.format, s.stream, target, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    // Frames and references from the old position must not mix with the new one. The flush also
    // takes the codec out of its end state, so decoding can go on after End.
    avcodec_flush_buffers(s.codec.get());
    s.draining = false;
    return true;
}

}  // namespace eng
