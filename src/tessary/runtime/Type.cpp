/*
 * Keeps one Type for each std::type_info in a process-wide table and builds its dotted name.
 * Type::of() looks the class up under a lock and makes its Type on the first request; later
 * requests get the same pointer, which is what lets types be compared by identity.
 */
#include "tessary/runtime/Type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "tessary/platform/ForkSafety.h"

namespace System {
namespace {

String managedName(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 ? demangled.get() : info.name();
  std::string dotted;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Both colons give way to one dot: A::B becomes A.B.
    if (name.compare(i, 2, "::") == 0) {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return String(dotted);
}

}  // namespace

Type::Type(const std::type_info& info, int32_t hash) : info_(info), fullName_(managedName(info)), hash_(hash) {}

Ref<Type> Type::of(const std::type_info& info) {
  // Types live as long as the process, statics that outlive this table included.
  static auto* const mutex = new Norvale::Tessary::Platform::ForkSafeMutex;
  static auto* const types = new std::unordered_map<std::type_index, Type*>;
  std::lock_guard lock(*mutex);
  Type*& type = (*types)[std::type_index(info)];
  if (!type) {
    // operator[] has already added the entry, so the first type counts 1 and gets 0x9E3779B1
    // itself, the second twice that modulo 2^32.
    const auto spread = static_cast<uint32_t>(types->size()) * 0x9E3779B1U;  // distinct, spread out
    type = new Type(info, static_cast<int32_t>(spread));
  }
  return ref(type);
}

String Type::get_Name() const {
  auto text = fullName_.view();
  auto dot = text.rfind(u'.');
  return dot == std::u16string_view::npos ? fullName_ : String(text.substr(dot + 1));
}

}  // namespace System
