#pragma once
// The text of a libav* error code, for log lines and error results. Any thread.
#include <string>

extern "C" {
#include <libavutil/error.h>
}

namespace eng {

inline std::string AvErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace eng
