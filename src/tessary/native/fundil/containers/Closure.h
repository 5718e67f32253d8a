#pragma once
// crs::Closure1: a call of one argument that native operations receive as an object, deleted through its
// virtual destructor by whoever owns it (usually an Owner).
//
//   Owner<crs::Closure1<ElementId, bool>> test = isMemberOf(ids);
//   if ((*test)(id)) ...
//
// Threading: a closure belongs to the thread that calls it.

namespace Norvale::Tessary::Native::crs {

template <class Argument, class Result>
class Closure1 {
 public:
  virtual ~Closure1() = default;
  virtual Result operator()(Argument argument) = 0;

 protected:
  Closure1() = default;
  Closure1(const Closure1&) = default;
  Closure1& operator=(const Closure1&) = default;
};

}  // namespace Norvale::Tessary::Native::crs
