#pragma once
// Owner: the sole owner of one heap object, one pointer wide. Ownership moves, it is never shared: building an
// Owner from a non-const Owner, or assigning one, takes the pointer and empties the source. An Owner cannot be
// built from a const Owner.
//
//   Owner<Curve> curve = makeOwner<Line>(start, end);
//   Owner<Curve> kept = curve;  // takes: curve is empty now
//   Curve* raw = kept.relinquish();  // the caller deletes raw
//
// Threading: none; an Owner belongs to the thread that uses it.

#include <exception>
#include <type_traits>
#include <utility>

#include "tessary/native/fundil/containers/Relocatable.h"

namespace Norvale::Tessary::Native {

// Raised when an Owner is asked to take the object it already holds. It is a native exception of its own,
// outside the application's exception classes.
class DualOwnership : public std::exception {
 public:
  const char* what() const noexcept override;
};

template <class T>
class Owner {
 public:
  Owner() noexcept = default;
  explicit Owner(T* pointer) noexcept : m_pointer(pointer) {}
  Owner(Owner& source) noexcept : m_pointer(source.relinquish()) {}
  Owner(Owner&& source) noexcept : m_pointer(source.relinquish()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Owner(Owner<U>& source)
  noexcept : m_pointer(source.relinquish()) {}  // NOLINT(google-explicit-constructor)
  template <class U>
  requires std::is_convertible_v<U*, T*> Owner(Owner<U>&& source)
  noexcept : m_pointer(source.relinquish()) {}  // NOLINT(google-explicit-constructor)
  Owner(const Owner&) = delete;

  ~Owner() {
    delete m_pointer;
    m_pointer = nullptr;
  }

  // Takes pointer and deletes the object held before.
  void acquire(T* pointer) {
    if (pointer != nullptr && pointer == m_pointer) throw DualOwnership();
    T* old = m_pointer;
    m_pointer = pointer;
    delete old;
  }

  // An Owner takes from the non-const Owner it is assigned, which may throw DualOwnership; take() is safe
  // against self-assignment.
  // NOLINTBEGIN(cppcoreguidelines-c-copy-assignment-signature,misc-unconventional-assign-operator)
  // NOLINTBEGIN(bugprone-unhandled-self-assignment,performance-noexcept-move-constructor)
  Owner& operator=(Owner& other) { return take(other); }
  Owner& operator=(Owner&& other) { return take(other); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Owner& operator=(Owner<U>& other) { return take(other); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Owner& operator=(Owner<U>&& other) { return take(other); }
  // NOLINTEND(bugprone-unhandled-self-assignment,performance-noexcept-move-constructor)
  // NOLINTEND(cppcoreguidelines-c-copy-assignment-signature,misc-unconventional-assign-operator)
  Owner& operator=(const Owner&) = delete;

  [[nodiscard]] T* relinquish() noexcept { return std::exchange(m_pointer, nullptr); }
  void destroy() noexcept { delete std::exchange(m_pointer, nullptr); }

  T* get() const noexcept { return m_pointer; }
  T* operator->() const noexcept { return m_pointer; }
  T& operator*() const noexcept { return *m_pointer; }
  explicit operator bool() const noexcept { return m_pointer != nullptr; }

 private:
  template <class U>
  Owner& take(Owner<U>& other) {
    if (static_cast<const void*>(&other) == this) return *this;
    T* pointer = other.relinquish();
    if (pointer != nullptr && pointer == m_pointer) throw DualOwnership();
    T* old = m_pointer;
    m_pointer = pointer;
    delete old;
    return *this;
  }

  T* m_pointer = nullptr;
};

template <class T, class... Args>
Owner<T> makeOwner(Args&&... args) {
  return Owner<T>(new T(std::forward<Args>(args)...));
}

template <class T>
struct is_relocatable<Owner<T>> : std::true_type {};

static_assert(sizeof(Owner<int>) == sizeof(void*));

}  // namespace Norvale::Tessary::Native
