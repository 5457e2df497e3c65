#pragma once
// Routines: C++20 coroutines started on a component. A routine runs synchronously up to its first
// wait; the scheduler resumes it in the frame phase its wait belongs to (see scheduler.hpp) and it
// dies with its owner. Main thread only.
//
//   eng::Routine Blink(Sprite& s) {
//       for (;;) { s.visible = !s.visible; co_await eng::WaitForSeconds{0.5}; }
//   }
//   component.StartRoutine(Blink(sprite));
//
// Waits: NextFrame, EndOfFrame, NextFixedStep, WaitForSeconds (scaled game time),
// WaitForRealSeconds (unscaled), WaitUntil / WaitWhile (a condition checked once per frame),
// another Routine (runs nested, synchronously to its first wait), a RoutineHandle (a routine
// started separately), and an AsyncOperation (scene and resource loads).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/small_pool.hpp"

namespace eng {

class AsyncOperation;
struct RoutineState;

struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForRealSeconds {
    double seconds;
};
// g++ 12 destroys the temporaries of a co_await expression twice. A condition written inline may
// therefore only hold what is harmless to destroy twice (this, references, plain values and
// pointers); the constructor refuses anything else at compile time. To wait on a condition that
// owns something (a shared pointer, a string), name the wait first:
//   auto loaded = eng::WaitUntil::Owning([request] { return request->IsDone(); });
//   co_await loaded;
template <class F>
concept Condition = std::is_invocable_r_v<bool, F&>;
template <class F>
concept InlineCondition = Condition<F> && std::is_trivially_destructible_v<F>;

struct WaitUntil {
    template <InlineCondition F>
    WaitUntil(F f) : condition(std::move(f)) {}
    template <Condition F>
    static WaitUntil Owning(F f) {
        return WaitUntil(std::function<bool()>(std::move(f)));
    }
    std::function<bool()> condition;

private:
    explicit WaitUntil(std::function<bool()> f) : condition(std::move(f)) {}
};
struct WaitWhile {
    template <InlineCondition F>
    WaitWhile(F f) : condition(std::move(f)) {}
    template <Condition F>
    static WaitWhile Owning(F f) {
        return WaitWhile(std::function<bool()>(std::move(f)));
    }
    std::function<bool()> condition;

private:
    explicit WaitWhile(std::function<bool()> f) : condition(std::move(f)) {}
};

// Names a started routine; stays valid (reading as not running) after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

// What a suspended routine waits for; set by the awaiters below, read by the scheduler.
struct RoutineWait {
    enum class Kind {
        None,
        NextFrame,
        EndOfFrame,
        FixedStep,
        Seconds,
        RealSeconds,
        Until,
        Routine,
        Async
    };
    Kind kind = Kind::None;
    std::int64_t frame = 0;           // NextFrame: resume in a frame after this one
    double until = 0;                 // Seconds / RealSeconds: the clock value to reach
    std::function<bool()> condition;  // Until: resume when it returns true
    std::uint64_t routine = 0;        // Routine: resume when this routine has ended
    std::shared_ptr<AsyncOperation> operation;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Routine frames come from the small-object pool: starting a routine in play (one per
        // hit, say) allocates nothing once the pool is warm.
        static void* operator new(std::size_t size) { return PoolAllocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            PoolFree(frame, size);
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle RawHandle() const { return handle_; }

    // Awaiting a Routine runs it nested: synchronously to its first wait, and the awaiting
    // routine goes on once it has ended.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() { return child.Done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && {
    return NestedAwaiter{std::move(*this)};
}

// Awaiters for the plain waits. Each records the wait on the routine's state and suspends.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const {}
};

WaitAwaiter operator co_await(NextFrame);
WaitAwaiter operator co_await(EndOfFrame);
WaitAwaiter operator co_await(NextFixedStep);
WaitAwaiter operator co_await(WaitForSeconds);
WaitAwaiter operator co_await(WaitForRealSeconds);
WaitAwaiter operator co_await(WaitUntil);
WaitAwaiter operator co_await(WaitWhile);
WaitAwaiter operator co_await(RoutineHandle);
WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation>);

}  // namespace eng
