#include "tessary/native/geometry/GeometryObjects.h"

#include <cmath>
#include <cstdio>

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

namespace {
XYZ minus(const XYZ& a, const XYZ& b) noexcept { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
XYZ cross(const XYZ& a, const XYZ& b) noexcept {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double norm(const XYZ& a) noexcept { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
}  // namespace

void appendNumber(std::string& out, double value) {
  char text[32];
  const int n = std::snprintf(text, sizeof text, " %.17g", value);  // enough digits to give the double back
  out.append(text, static_cast<std::size_t>(n));
}
void appendPoint(std::string& out, const XYZ& point) {
  appendNumber(out, point.x);
  appendNumber(out, point.y);
  appendNumber(out, point.z);
}

void GNode::serialize(std::string& out) const {
  out += getRuntimeClass()->getClassPersistentName();
  out += " style " + std::to_string(styleId_.value());
}
void GCurve::serialize(std::string& out) const {
  GNode::serialize(out);
  appendPoint(out, start_);
  appendPoint(out, end_);
}
void GFace::serialize(std::string& out) const {
  GNode::serialize(out);
  for (const XYZ* point : {&corner_, &u_, &v_}) appendPoint(out, *point);
}
void GPolyLine::serialize(std::string& out) const {
  GNode::serialize(out);
  for (const XYZ& point : points_) appendPoint(out, point);
}
void Geometry::serialize(std::string& out) const {
  GNode::serialize(out);
  appendPoint(out, min_);
  appendPoint(out, max_);
}
void GPoint::serialize(std::string& out) const {
  GNode::serialize(out);
  appendPoint(out, coord_);
}

double distance(const XYZ& a, const XYZ& b) noexcept { return norm(minus(a, b)); }

XYZ GCurve::getEndPoint(int index) const {
  if (index != 0 && index != 1) throw ArgumentOutOfRangeException(here(), "A curve has end points 0 and 1.");
  return index == 0 ? start_ : end_;
}

void GCurve::setEndPoint(int index, XYZ point) {
  if (index != 0 && index != 1) throw ArgumentOutOfRangeException(here(), "A curve has end points 0 and 1.");
  (index == 0 ? start_ : end_) = point;
}

void GCurve::boundCurve(double t0, double t1) {
  if (!(t0 < t1)) throw ArgumentException(here(), "The parameter range is empty.");
  XYZ start = evaluate(t0), end = evaluate(t1);
  start_ = start;
  end_ = end;
}

double GFace::area() const noexcept { return norm(cross(u_, v_)); }

XYZ GPolyLine::getCoordinate(int index) const {
  if (index < 0 || index >= numberOfCoordinates())
    throw ArgumentOutOfRangeException(here(), "The index is not that of a coordinate of the polyline.");
  return points_[static_cast<std::size_t>(index)];
}

double Geometry::volume() const noexcept {
  XYZ d = minus(max_, min_);
  return std::abs(d.x * d.y * d.z);
}

}  // namespace Norvale::Tessary::Native
