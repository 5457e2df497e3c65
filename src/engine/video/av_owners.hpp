#pragma once
// Owners of the libav* objects the video player and the video tool both hold (a coding context,
// packets, frames and a colour converter): each frees its object with the library's own call
// when it goes. Any thread, one owner on one thread at a time.
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

namespace eng {

struct AvCodecFree {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct AvPacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct AvFrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct AvScalerFree {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

using AvCodecContextPtr = std::unique_ptr<AVCodecContext, AvCodecFree>;
using AvPacketPtr = std::unique_ptr<AVPacket, AvPacketFree>;
using AvFramePtr = std::unique_ptr<AVFrame, AvFrameFree>;
using AvScalerPtr = std::unique_ptr<SwsContext, AvScalerFree>;

}  // namespace eng
