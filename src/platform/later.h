// SPDX-License-Identifier: GPL-3.0-or-later
// Steps of the game that may have to wait: a pause, a sound played to its end, a box, a person's
// answer. A step is a coroutine (`Task`) that `co_await`s a `Reply`; whoever answers gives the
// reply, at once (the headless table, a computer player) or later (a window's dialog, a timer).
// An answer given at once never suspends anything, so a game without a window runs its steps
// straight through, in the same order as plain calls. The frames of the steps come from the
// game's own `FrameArena`: a hand allocates nothing (in a sanitizer build every frame comes from
// the heap, so that a reply kept past its step is seen as the dangling reference it is).
//
// A step given up (the window closes in the middle of a turn) is safe by construction: a reply
// that waits holds how to unhook whoever would answer it (`answeredBy`), and when the step's frame
// is destroyed the reply tells them, so no answer can ever reach a step that is gone.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace zolba::platform {

// What a reply holds when there is nothing to say but "it is over".
struct Done {};

// An answer that may come later. The step that waits for it holds it; the one who answers keeps
// a reference until it gives the answer (once), or until it is told to forget it: a reply that
// goes unanswered (its step given up) tells whoever would have answered, as it goes.
template <class T>
class Reply {
 public:
  Reply() = default;
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  ~Reply() {
    if (forget_) forget_();
  }

  // Whoever keeps this reply to answer it later says how to make them forget it (close the
  // dialog, stop the timer, drop the question); told only if the reply goes unanswered.
  void answeredBy(std::function<void()> forget) { forget_ = std::move(forget); }

  // The waiting step (if it waits) goes on from here, before give returns.
  void give(T value) {
    forget_ = nullptr;
    value_.emplace(std::move(value));
    if (waiter_) std::exchange(waiter_, nullptr).resume();
  }
  bool given() const { return value_.has_value(); }

  bool await_ready() const noexcept { return value_.has_value(); }
  void await_suspend(std::coroutine_handle<> waiter) noexcept { waiter_ = waiter; }
  T await_resume() { return std::move(*value_); }

 private:
  std::optional<T> value_;
  std::coroutine_handle<> waiter_;
  std::function<void()> forget_;
};

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kHeapFrames = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kHeapFrames = true;
#else
inline constexpr bool kHeapFrames = false;
#endif
#else
inline constexpr bool kHeapFrames = false;
#endif

// The frames of one game's steps: they come and go last in, first out, so a stack serves them.
// A frame that does not fit is taken from the heap (and counted in heapFrames); in a sanitizer
// build every frame is (kHeapFrames), so that the sanitizer sees each one freed.
class FrameArena {
 public:
  FrameArena() = default;
  FrameArena(const FrameArena&) = delete;
  FrameArena& operator=(const FrameArena&) = delete;
  ~FrameArena() = default;

  void* allocate(std::size_t size) {
    const std::size_t whole = (sizeof(Header) + size + kAlign - 1) & ~(kAlign - 1);
    if (kHeapFrames || whole > kBytes - top_) return fromHeap(size);
    auto* h = new (bytes_ + top_)
        Header{this, static_cast<std::uint32_t>(last_), static_cast<std::uint32_t>(top_), false};
    last_ = top_;
    top_ += whole;
    return h + 1;
  }
  static void release(void* frame) noexcept {
    Header* h = static_cast<Header*>(frame) - 1;
    FrameArena* a = h->arena;
    if (a == nullptr) {
      ::operator delete(h);
      return;
    }
    h->released = true;
    // One that goes early (out of turn) waits until those above it have gone.
    while (a->last_ != kNone) {
      auto* top = reinterpret_cast<Header*>(a->bytes_ + a->last_);
      if (!top->released) break;
      a->top_ = top->start;
      a->last_ = top->below;
    }
  }
  std::size_t heapFrames() const { return heapFrames_; }
  std::size_t inUse() const { return top_; }
  static constexpr std::size_t kBytes = std::size_t{48} * 1024;
  static constexpr std::size_t kAlign = alignof(std::max_align_t);

 private:
  static constexpr std::size_t kNone = kBytes;
  // Before every frame: who gave it (nullptr: the heap), where it starts and where the frame
  // below it starts (kNone: none).
  struct alignas(kAlign) Header {
    FrameArena* arena;
    std::uint32_t below;
    std::uint32_t start;
    bool released;
  };
  void* fromHeap(std::size_t size) {
    ++heapFrames_;
    auto* h = static_cast<Header*>(::operator new(sizeof(Header) + size));
    *h = Header{nullptr, 0, 0, false};
    return h + 1;
  }
  alignas(kAlign) std::byte bytes_[kBytes];
  std::size_t top_ = 0;
  std::size_t last_ = kNone;  // where the frame on top starts
  std::size_t heapFrames_ = 0;
};

// An owner of frames: the arena itself, or a game that has one (and names it to its steps alone,
// by a stepFrames(owner) found beside it).
template <class T>
concept FrameOwner = requires(T& t) {
  { stepFrames(t) } -> std::same_as<FrameArena&>;
};

namespace detail {

template <class First, class... Rest>
FrameArena& arenaOf(First& first, Rest&... rest) {
  using Plain = std::remove_cvref_t<First>;
  if constexpr (std::is_same_v<Plain, FrameArena>) {
    return const_cast<FrameArena&>(first);
  } else if constexpr (FrameOwner<Plain>) {
    return stepFrames(const_cast<Plain&>(first));
  } else {
    static_assert(sizeof...(Rest) > 0, "a step takes its game or its frames among its arguments");
    return arenaOf(rest...);
  }
}

struct PromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr failure;
  // True while the awaiting step runs this one on its own stack: the end of this one then returns
  // there instead of resuming the awaiting step.
  bool inline_ = false;

  // A step's frame comes from the arena of its game (a member step) or of its first argument
  // that is a game or an arena.
  template <class... A>
  static void* operator new(std::size_t size, A&... args) {
    return arenaOf(args...).allocate(size);
  }
  static void operator delete(void* frame) noexcept { FrameArena::release(frame); }

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct Final {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept {
      PromiseBase& p = done.promise();
      if (p.inline_ || !p.continuation) return std::noop_coroutine();
      return p.continuation;
    }
    void await_resume() noexcept {}
  };
  Final final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { failure = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() noexcept {}
};

}  // namespace detail

// A step of the game. It starts when it is awaited (or started at the top by the game) and runs
// on the stack of whoever started it until it has to wait.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  // Awaited by another step: runs at once on the awaiting step's stack; the awaiting step waits
  // only when this one has to.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  bool await_suspend(std::coroutine_handle<> awaiting) {
    auto& p = h_.promise();
    p.continuation = awaiting;
    p.inline_ = true;
    h_.resume();
    p.inline_ = false;
    return !h_.done();
  }
  T await_resume() {
    auto& p = h_.promise();
    if (p.failure) std::rethrow_exception(p.failure);
    if constexpr (!std::is_void_v<T>) return std::move(*p.value);
  }

  // At the top: runs until the step ends or waits. True when it has ended.
  bool start() {
    h_.resume();
    return done();
  }
  bool done() const { return !h_ || h_.done(); }
  bool valid() const { return static_cast<bool>(h_); }
  // The value of a step that has ended (rethrows what it failed with).
  T result() { return await_resume(); }
  // Abandons a step that waits: its frames are released, its replies are never given.
  void reset() {
    if (h_) std::exchange(h_, nullptr).destroy();
  }

 private:
  Handle h_;
};

// An answer that is there at once (a computer player's) or comes from a step that may wait (a
// person's dialog): awaiting the first costs nothing.
template <class T>
class [[nodiscard]] Later {
 public:
  Later(T now) : now_(std::move(now)) {}  // NOLINT(google-explicit-constructor): an answer now
  Later(Task<T> step) : step_(std::move(step)) {}  // NOLINT(google-explicit-constructor)

  bool await_ready() const noexcept { return now_.has_value(); }
  bool await_suspend(std::coroutine_handle<> awaiting) { return step_.await_suspend(awaiting); }
  T await_resume() { return now_.has_value() ? std::move(*now_) : step_.await_resume(); }

 private:
  std::optional<T> now_;
  Task<T> step_;
};

// Asks when awaited and waits for the reply: ask(reply) either gives it at once or keeps it to
// give later; then() runs when the step goes on. No frame of its own.
struct NothingAfter {
  void operator()() const noexcept {}
};

template <class T, class Ask, class Then = NothingAfter>
class [[nodiscard]] Asking {
 public:
  explicit Asking(Ask ask, Then then = {}) : ask_(std::move(ask)), then_(std::move(then)) {}
  bool await_ready() {
    ask_(reply_);
    return reply_.await_ready();
  }
  void await_suspend(std::coroutine_handle<> waiter) noexcept { reply_.await_suspend(waiter); }
  T await_resume() {
    then_();
    return reply_.await_resume();
  }

 private:
  Ask ask_;
  Then then_;
  Reply<T> reply_;
};

template <class T, class Ask, class Then = NothingAfter>
Asking<T, Ask, Then> asking(Ask ask, Then then = {}) {
  return Asking<T, Ask, Then>(std::move(ask), std::move(then));
}

// Runs a step whose answers all come at once (a game without a window) and gives its value. A
// step that waits with nobody to answer it is a fault of the caller: it throws.
template <class T>
T runNow(Task<T> task) {
  if (!task.start()) throw std::logic_error("a step waits for an answer that nobody gives");
  return task.result();
}

}  // namespace zolba::platform
