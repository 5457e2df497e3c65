#pragma once
// A character that sings: the notes make it sing, hold and end a long note, and a wrong tap makes
// the player's character miss. Each call takes an animation index 0 to 7.

namespace br {

class ISinger {
public:
    virtual ~ISinger() = default;
    virtual void Sing(int index) = 0;
    virtual void SingLongStart(int index) = 0;
    virtual void SingLongEnd(int index) = 0;
    virtual void MissNote(int index) = 0;
};

}  // namespace br
