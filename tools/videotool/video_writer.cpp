/*
 * Encodes RGBA pictures as MPEG-4 video into a temporary file that gets its real name at the end.
 * Open sets up the encoder, scaler and container in State; Write converts a picture to YUV,
 * numbers it and hands it to Send, which moves finished packets into the container; Finish drains
 * the encoder through the same Send, writes the trailer and renames. The calls must come in that
 * order: without a State, Write and Finish only report an error, and both a failed Open and a
 * Finish drop it.
 */
#include "videotool/video_writer.hpp"

#include <system_error>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/render/texture.hpp"
#include "engine/video/av_error_text.hpp"
#include "engine/video/av_owners.hpp"

namespace videotool {

// Holds one open video. Destroying it is the cleanup for the failure paths, so they only need to
// reset s_.
struct VideoWriter::State {
    AVFormatContext* format = nullptr;
    eng::AvCodecContextPtr codec;
    AVStream* stream = nullptr;
    eng::AvFramePtr frame;
    eng::AvPacketPtr packet;
    eng::AvScalerPtr scaler;
    std::filesystem::path file;
    std::filesystem::path temporary;
    // Timestamp of the next frame, counted in frames.
    std::int64_t next = 0;

    // Sends one frame (null: the end) and writes every packet the encoder has ready.
    bool Send(const AVFrame* frame, std::string& error);

    // The output is closed before the context that holds its handle is freed, and before the file
    // is removed, since some platforms refuse to delete an open file.
    ~State() {
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
        if (!temporary.empty()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
        }
    }
};

VideoWriter::VideoWriter() = default;
VideoWriter::~VideoWriter() = default;

bool VideoWriter::Open(const std::filesystem::path& file, const VideoFormat& f,
                       std::string& error) {
    // Opening again discards an unfinished earlier video together with its temporary file.
    s_ = std::make_unique<State>();
    State& s = *s_;
    // Resetting s_ leaves the reference `s` dangling, so the caller must return at once.
    const auto fail = [&](std::string why) {
        error = file.string() + ": " + std::move(why);
        s_.reset();
        return false;
    };
    // YUV 4:2:0 keeps one colour sample per 2x2 pixels, hence the even sides.
    if (f.width <= 0 || f.height <= 0 || f.width % 2 || f.height % 2)
        return fail("the frame size must be even and above 0");
    if (f.framesPerSecond <= 0) return fail("the frame rate must be above 0");
    s.file = file;
    s.temporary = file;
    s.temporary += ".part";
    // The container comes from the real name; the frames go to the temporary one.
    const AVOutputFormat* container = av_guess_format(nullptr, file.string().c_str(), nullptr);
    if (!container)
        return fail("no container for the extension \"" + file.extension().string() + "\"");
    if (int r = avformat_alloc_output_context2(&s.format, container, nullptr,
                                               s.temporary.string().c_str());
        r < 0 || !s.format)
        return fail("no container for the extension \"" + file.extension().string() + "\"");
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) return fail("no MPEG-4 video encoder");
    s.stream = avformat_new_stream(s.format, nullptr);
    s.codec.reset(avcodec_alloc_context3(encoder));
    s.frame.reset(av_frame_alloc());
    s.packet.reset(av_packet_alloc());
    if (!s.stream || !s.codec || !s.frame || !s.packet) return fail("out of memory");
    s.codec->width = f.width;
    s.codec->height = f.height;
    s.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so the bare frame number serves as timestamp: at 30 fps, frame 45 is
    // shown at 1.5 seconds.
    s.codec->time_base = AVRational{1, f.framesPerSecond};
    s.codec->framerate = AVRational{f.framesPerSecond, 1};
    // Puts key frames at most one second apart, which bounds how far a reader must decode after a
    // seek.
    s.codec->gop_size = f.framesPerSecond;
    s.codec->max_b_frames = 0;
    s.codec->bit_rate = 4'000'000;
    // One thread: the same frames give the same file on every run.
    s.codec->thread_count = 1;
    // Some containers, MP4 among them, want the codec headers once in the file header instead of
    // in the stream. The flag has to be set before avcodec_open2.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        s.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int r = avcodec_open2(s.codec.get(), encoder, nullptr); r < 0)
        return fail(eng::AvErrorText(r));
    // Comes after avcodec_open2 because opening the encoder produces the header data copied here.
    if (int r = avcodec_parameters_from_context(s.stream->codecpar, s.codec.get()); r < 0)
        return fail(eng::AvErrorText(r));
    // Only a hint: avformat_write_header may pick another time base, which is why Send rescales.
    s.stream->time_base = s.codec->time_base;
    s.frame->format = s.codec->pix_fmt;
    s.frame->width = f.width;
    s.frame->height = f.height;
    if (int r = av_frame_get_buffer(s.frame.get(), 0); r < 0) return fail(eng::AvErrorText(r));
    s.scaler.reset(sws_getContext(f.width, f.height, AV_PIX_FMT_RGBA, f.width, f.height,
                                  AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!s.scaler) return fail("no colour conversion to YUV");
    // Opened after the encoder and scaler, so their failures create no file, but before the
    // header, which is written through it.
    if (int r = avio_open(&s.format->pb, s.temporary.string().c_str(), AVIO_FLAG_WRITE); r < 0)
        return fail(eng::AvErrorText(r));
    if (int r = avformat_write_header(s.format, nullptr); r < 0) return fail(eng::AvErrorText(r));
    return true;
}

bool VideoWriter::State::Send(const AVFrame* frame, std::string& error) {
    State& s = *this;
    if (int r = avcodec_send_frame(s.codec.get(), frame); r < 0) {
        error = eng::AvErrorText(r);
        return false;
    }
    for (;;) {
        const int got = avcodec_receive_packet(s.codec.get(), s.packet.get());
        // Both are normal ends: EAGAIN means the encoder wants another frame, EOF that the flush
        // is complete.
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
        if (got < 0) {
            error = eng::AvErrorText(got);
            return false;
        }
        // Every frame lasts one tick of the frame rate; without a duration the container's
        // length ends where the last frame starts, and readers drop that frame.
        if (s.packet->duration <= 0) s.packet->duration = 1;
        // Converts timestamps and duration from frames to the container's ticks: with a stream
        // base of 1/15360 at 30 fps, frame 45 becomes 23040 and a duration of 1 becomes 512.
        av_packet_rescale_ts(s.packet.get(), s.codec->time_base, s.stream->time_base);
        s.packet->stream_index = s.stream->index;
        // Takes over the packet's data and leaves the packet blank, so the loop can reuse it.
        const int written = av_interleaved_write_frame(s.format, s.packet.get());
        if (written < 0) {
            error = eng::AvErrorText(written);
            return false;
        }
    }
}

bool VideoWriter::Write(const eng::PixelImage& image, std::string& error) {
    if (!s_) {
        error = "the video is not open";
        return false;
    }
    State& s = *s_;
    // The scaler reads height rows of width * 4 bytes, so a shorter buffer would be read past its
    // end.
    if (image.width != s.codec->width || image.height != s.codec->height ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "a frame of another size than the video's";
        return false;
    }
    // The encoder may still hold the previous picture's buffer; this supplies a new one in that
    // case instead of overwriting it.
    if (int r = av_frame_make_writable(s.frame.get()); r < 0) {
        error = eng::AvErrorText(r);
        return false;
    }
    const std::uint8_t* planes[1] = {image.rgba.data()};
    const int strides[1] = {image.width * 4};
    sws_scale(s.scaler.get(), planes, strides, 0, image.height, s.frame->data, s.frame->linesize);
    s.frame->pts = s.next++;
    return s.Send(s.frame.get(), error);
}

bool VideoWriter::Finish(std::string& error) {
    if (!s_) {
        error = "the video is not open";
        return false;
    }
    State& s = *s_;
    const auto fail = [&](std::string why) {
        error = s.file.string() + ": " + std::move(why);
        s_.reset();
        return false;
    };
    std::string why;
    // The null frame makes the encoder give up the packets it still holds, which must be in the
    // file before the trailer.
    if (!s.Send(nullptr, why)) return fail(why);
    if (int r = av_write_trailer(s.format); r < 0) return fail(eng::AvErrorText(r));
    // Closing before the rename flushes the last bytes, so a late write error still prevents the
    // file from appearing. It also nulls the handle, so ~State does not close it twice.
    if (int r = avio_closep(&s.format->pb); r < 0) return fail(eng::AvErrorText(r));
    std::error_code renamed;
    std::filesystem::rename(s.temporary, s.file, renamed);
    if (renamed) return fail(renamed.message());
    // The temporary name is no longer ours after the rename; an empty path tells ~State to remove
    // nothing.
    s.temporary.clear();
    s_.reset();
    return true;
}

}  // namespace videotool
