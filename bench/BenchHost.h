// What the benchmarks share: a native class with out-of-line operations, its proxies, the hand-written twins
// that the proxy layer is held to, and a second thread that stays alive so that the standard library counts
// atomically, as the proxies always do.
//
// Every case is NAME/VARIANT. NAME/tessary goes through the proxy layer; NAME/twin does the same work written
// by hand; NAME/limit is the bare native work that no layer can beat; NAME/std is the standard library's
// idiom, and NAME/boost and NAME/sigc are the two signal libraries people reach for. bench/ratios.py holds
// tessary to twin (or, for a raise, to a peer) and prints the rest beside it.
#pragma once

#include <atomic>
#include <cstdint>

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Native {

class Sensor : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Sensor, AObject)

 public:
  explicit Sensor(int reading = 1) : reading_(reading) {}
  [[gnu::noinline]] int getReading() const;

 private:
  int reading_;
};

class Thermometer : public Sensor {
  TESSARY_NATIVE_CLASS(Thermometer, Sensor)

 public:
  using Sensor::Sensor;
};

}  // namespace Norvale::Tessary::Native

namespace Norvale::Tessary::Proxy {

class SensorProxy : public WeakOrOwnedProxy<SensorProxy, Native::Sensor> {
  TESSARY_PROXY_CLASS("DB", SensorProxy, Sensor)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  int get_Reading();
};

class ThermometerProxy : public DerivedProxy<ThermometerProxy, Native::Thermometer, SensorProxy> {
  TESSARY_PROXY_CLASS("DB", ThermometerProxy, Thermometer)

 public:
  using DerivedProxy::DerivedProxy;
  int get_Kelvin();
};

struct APISensorProxyTypeConverter : ObjectConverter<SensorProxy, Native::Sensor, Registry> {};
TESSARY_CONVERTER(Sensor, APISensorProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy

namespace Twin {

// A counted object as a twin writes it: an atomic count and a virtual destructor, freed by the last release.
struct Counted {
  virtual ~Counted() = default;
  void retain() noexcept { refs.fetch_add(1, std::memory_order_relaxed); }
  void release() noexcept {
    if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  std::atomic<int32_t> refs{1};
};

[[noreturn, gnu::noinline]] void throwGone();

}  // namespace Twin
