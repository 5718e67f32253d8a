// The model's geometry objects: GNode is the root, and each kind says what it is through its runtime class.
//
//   GCurve edge(XYZ{0, 0, 0}, XYZ{3, 4, 0});
//   edge.length();                     // 5
//   GNode* node = &edge;               // a creator finds GCurve's proxy for it
//
// Proxies refer to geometry weakly, so each object carries its own links; a copy (clone) starts without
// any. Geometry belongs to whoever made it, usually an element's geometry cache, on that owner's thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

double distance(const XYZ& a, const XYZ& b) noexcept;

// The pieces of a serialized shape: a blank, then the number with every digit it needs to be read back.
void appendNumber(std::string& out, double value);
void appendPoint(std::string& out, const XYZ& point);

class GNode : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(GNode, AObject)

 public:
  GNode() = default;
  GNode(const GNode&) = default;
  GNode& operator=(const GNode&) = default;
  ~GNode() override = default;

  // A new object of the same kind and state; the caller owns it.
  virtual GNode* clone() const { return new GNode(*this); }

  ElementId getGraphicsStyleId() const noexcept { return styleId_; }
  void setGraphicsStyleId(ElementId id) noexcept { styleId_ = id; }

  // Appends a text that names the kind and gives every value of the object's shape, exactly: two objects
  // write the same text only when they are alike.
  virtual void serialize(std::string& out) const;

 private:
  ElementId styleId_;
};

// A curve. As itself it is the bounded line between two end points, with parameters from 0 to 1; the kinds
// that derive from it (Curves.h) override its shape. A curve is a value: clone() (or copy()) makes an
// independent one. A bound curve has an end; an unbound periodic one (a circle) repeats with its period.
class GCurve : public GNode {
  TESSARY_NATIVE_CLASS(GCurve, GNode)

 public:
  GCurve(XYZ start, XYZ end) noexcept : start_(start), end_(end) {}
  GCurve* clone() const override { return new GCurve(*this); }
  GCurve* copy() const { return clone(); }

  // index 0 is the start, 1 the end; anything else raises ArgumentOutOfRangeException, and an unbound curve,
  // which has no ends, InvalidOperationException.
  virtual XYZ getEndPoint(int index) const;
  // The same rule; a kind whose ends follow from its shape (an arc) raises InvalidOperationException.
  virtual void setEndPoint(int index, XYZ point);
  virtual double length() const noexcept { return distance(start_, end_); }

  virtual bool isBound() const noexcept { return true; }
  // The period of a periodic curve; 0 for one that is not.
  virtual double getPeriod() const noexcept { return 0; }
  // Limits the curve to the parameters from t0 to t1; an empty range raises ArgumentException.
  virtual void boundCurve(double t0, double t1);
  virtual XYZ evaluate(double t) const noexcept {
    return {start_.x + (end_.x - start_.x) * t, start_.y + (end_.y - start_.y) * t, start_.z + (end_.z - start_.z) * t};
  }
  // The parameter range of a bound curve.
  virtual double startParameter() const noexcept { return 0; }
  virtual double endParameter() const noexcept { return 1; }
  // Whether every point of the curve has this height.
  virtual bool liesAtHeight(double z) const noexcept { return start_.z == z && end_.z == z; }
  void serialize(std::string& out) const override;

 protected:
  // For kinds that keep their shape themselves and override every member that reads the end points.
  GCurve() noexcept = default;

 private:
  XYZ start_{}, end_{};
};

// A planar parallelogram: a corner and its two edges.
class GFace : public GNode {
  TESSARY_NATIVE_CLASS(GFace, GNode)

 public:
  GFace(XYZ corner, XYZ edgeU, XYZ edgeV) noexcept : corner_(corner), u_(edgeU), v_(edgeV) {}
  GFace* clone() const override { return new GFace(*this); }

  double area() const noexcept;
  const XYZ& getCorner() const noexcept { return corner_; }
  void serialize(std::string& out) const override;

 private:
  XYZ corner_, u_, v_;
};

class GPolyLine : public GNode {
  TESSARY_NATIVE_CLASS(GPolyLine, GNode)

 public:
  explicit GPolyLine(std::vector<XYZ> points) : points_(std::move(points)) {}
  GPolyLine* clone() const override { return new GPolyLine(*this); }

  int numberOfCoordinates() const noexcept { return static_cast<int>(points_.size()); }
  XYZ getCoordinate(int index) const;
  void serialize(std::string& out) const override;

 private:
  std::vector<XYZ> points_;
};

// A solid, here an axis-aligned box between two corners.
class Geometry : public GNode {
  TESSARY_NATIVE_CLASS(Geometry, GNode)

 public:
  Geometry(XYZ min, XYZ max) noexcept : min_(min), max_(max) {}
  Geometry* clone() const override { return new Geometry(*this); }

  double volume() const noexcept;
  void serialize(std::string& out) const override;

 private:
  XYZ min_, max_;
};

class GPoint : public GNode {
  TESSARY_NATIVE_CLASS(GPoint, GNode)

 public:
  explicit GPoint(XYZ coord) noexcept : coord_(coord) {}
  GPoint* clone() const override { return new GPoint(*this); }

  const XYZ& getCoord() const noexcept { return coord_; }
  void serialize(std::string& out) const override;

 private:
  XYZ coord_;
};

}  // namespace Norvale::Tessary::Native
