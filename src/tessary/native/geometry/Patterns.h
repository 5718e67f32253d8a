// Fill and line patterns: named values that whoever asked for them owns.
//
//   FillPattern hatch(L"Diagonal");
//   hatch.addGrid({0.785, 0.1});
#pragma once

#include <vector>

#include "tessary/native/fundil/AString.h"

namespace Norvale::Tessary::Native {

// One family of parallel lines of a fill pattern: their angle in radians and the distance between them.
struct FillGrid {
  double angle = 0;
  double offset = 0;
};

class FillPattern {
 public:
  explicit FillPattern(AString name = {}) : name_(std::move(name)) {}
  const AString& getName() const noexcept { return name_; }
  void setName(const AString& name) { name_ = name; }
  void addGrid(FillGrid grid) { grids_.push_back(grid); }
  int getGridCount() const noexcept { return static_cast<int>(grids_.size()); }

 private:
  AString name_;
  std::vector<FillGrid> grids_;
};

enum class LinePatternSegmentType { Dash, Space, Dot };
struct LinePatternSegment {
  LinePatternSegmentType type = LinePatternSegmentType::Dash;
  double length = 0;
};

class LinePattern {
 public:
  explicit LinePattern(AString name = {}) : name_(std::move(name)) {}
  const AString& getName() const noexcept { return name_; }
  void setName(const AString& name) { name_ = name; }
  void addSegment(LinePatternSegment segment) { segments_.push_back(segment); }
  int getSegmentCount() const noexcept { return static_cast<int>(segments_.size()); }
  // The length of one repetition of the pattern.
  double getLength() const noexcept {
    double total = 0;
    for (const auto& segment : segments_) total += segment.length;
    return total;
  }

 private:
  AString name_;
  std::vector<LinePatternSegment> segments_;
};

}  // namespace Norvale::Tessary::Native
