// What the benchmarks share: a native class with out-of-line operations, its proxies, and a second thread
// that stays alive so that the standard library counts atomically, as the proxies always do.
#pragma once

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
