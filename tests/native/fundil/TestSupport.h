#pragma once
// Helpers for the foundation's tests: a crash trap that turns dbgCrash into an exception for the lifetime of a
// scope, and a class that counts its live instances and copies.

#include <atomic>
#include <stdexcept>
#include <string>

#include "tessary/native/fundil/containers/Relocatable.h"
#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native::Testing {

struct CrashReported : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CrashTrap {
 public:
  CrashTrap() : m_previous(setCrashSink([](const std::string& text) { throw CrashReported(text); })) {}
  ~CrashTrap() { setCrashSink(std::move(m_previous)); }
  CrashTrap(const CrashTrap&) = delete;
  CrashTrap& operator=(const CrashTrap&) = delete;

 private:
  CrashSink m_previous;
};

// Runs call under a crash trap and returns the crash text, or "" if nothing crashed.
template <class Call>
std::string crashTextOf(Call&& call) {
  CrashTrap trap;
  try {
    call();
  } catch (const CrashReported& crash) {
    return crash.what();
  }
  return {};
}

// Counts instances; a copy throws once copiesBeforeThrow copies have been made (negative: never).
struct Tracked {
  static inline std::atomic<int> live{0};
  static inline std::atomic<int> copies{0};
  static inline int copiesBeforeThrow = -1;

  int value = 0;

  Tracked() { ++live; }
  explicit Tracked(int v) : value(v) { ++live; }
  Tracked(const Tracked& other) : value(other.value) {
    if (copiesBeforeThrow >= 0 && copies >= copiesBeforeThrow) throw std::runtime_error("copy refused");
    ++copies;
    ++live;
  }
  Tracked& operator=(const Tracked&) = default;
  virtual ~Tracked() { --live; }

  static void reset() {
    live = 0;
    copies = 0;
    copiesBeforeThrow = -1;
  }
};

struct DerivedTracked : Tracked {
  using Tracked::Tracked;
};

}  // namespace Norvale::Tessary::Native::Testing

// Tracked holds no pointer to itself.
template <>
struct Norvale::Tessary::Native::is_relocatable<Norvale::Tessary::Native::Testing::Tracked> : std::true_type {};
