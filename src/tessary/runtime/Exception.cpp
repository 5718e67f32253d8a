/*
 * Keeps a failure's message and origin; each setter nulls its captured pointer, so the getter
 * returns the stored text instead.
 */
#include "tessary/runtime/Exception.h"

namespace System {

Exception::Exception(String message, ThrowSite site) : message_(std::move(message)), site_(site) {}

String Exception::get_Source() const { return site_.file ? String(site_.file) : source_; }
void Exception::set_Source(String source) {
  source_ = std::move(source);
  site_.file = nullptr;
}
String Exception::get_TargetSite() const { return site_.function ? String(site_.function) : targetSite_; }
void Exception::set_TargetSite(String site) {
  targetSite_ = std::move(site);
  site_.function = nullptr;
}

const char* Exception::what() const noexcept {
  try {
    // Kept in the object so that the returned pointer outlives this call; a later call rewrites
    // it.
    what_ = get_Message().toUtf8();
  } catch (...) {
    return GetTypeName();
  }
  return what_.c_str();
}

}  // namespace System
