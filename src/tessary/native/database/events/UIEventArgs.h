/*
 * Each class here is a small carrier: its constructor stores what the raiser passes, and the
 * getters hand it to the handlers. Documents and views are held through weak links, so a getter
 * can answer null once its target is gone. Data flows back to the raiser in two places, apply for
 * a formula and setExternalItems for a selection of items. Both overwrite the stored value, so the
 * raiser has to read it again after the handlers have run.
 */
#pragma once
// The arguments of the user interface's events: closing the application, editing a formula, transferring
// project standards and activating views. The user interface raises them; see TessaryAPIEventArgs.h for their
// lifetime.

#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/containers/Map.h"

namespace Norvale::Tessary::Native {

class ApplicationClosingEventArgs : public RaisedAs<ApplicationClosingEventArgs, TessaryAPIPreEventArgs> {
  TESSARY_NATIVE_CLASS(ApplicationClosingEventArgs, TessaryAPIPreEventArgs)

 public:
  using RaisedAs::RaisedAs;  // (setup)
};

// A handler may replace the formula being edited; the editor reads it back.
class FormulaEditingEventArgs : public RaisedAs<FormulaEditingEventArgs, TessaryAPIPreEventArgs> {
  TESSARY_NATIVE_CLASS(FormulaEditingEventArgs, TessaryAPIPreEventArgs)

 public:
  // The base receives only the setup; the document is kept here and read through
  // getCurrentDocument.
  FormulaEditingEventArgs(const EventSetup& setup, ADocument* document, ElementId parameterId, AString formula)
      : RaisedAs(setup), document_(document), parameterId_(parameterId), formula_(std::move(formula)) {}
  ADocument* getCurrentDocument() const noexcept { return document_.ptr(); }
  ElementId getParameterId() const noexcept { return parameterId_; }
  // The reference is to the stored string, so a later apply changes what it shows, and it must not
  // outlive the arguments.
  const AString& getFormula() const noexcept { return formula_; }
  // The text is stored unchecked, an empty one included. When several handlers call this, the last
  // one wins.
  void apply(const AString& formula) { formula_ = formula; }

 private:
  WeakPointer<ADocument> document_;
  ElementId parameterId_;
  AString formula_;
};

using ExternalItems = crs::Map<GUIDvalue, AString>;

// The external items to transfer, by id, with their names; a handler may change the selection.
class TransferringProjectStandardsEventArgs
    : public RaisedAs<TransferringProjectStandardsEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(TransferringProjectStandardsEventArgs, TessaryAPIPreDocEventArgs)

 public:
  TransferringProjectStandardsEventArgs(const EventSetup& setup, ADocument* source, ADocument* target,
                                        const ExternalItems& items)
      : RaisedAs(setup), source_(source), target_(target), items_(items) {}
  ADocument* getSourceDocument() const noexcept { return source_.ptr(); }
  ADocument* getTargetDocument() const noexcept { return target_.ptr(); }
  const ExternalItems& getExternalItems() const noexcept { return items_; }
  // Replaces the whole selection and merges nothing: to drop one item of three, a handler must
  // pass a map with the other two. The ids are not compared with the items first offered.
  void setExternalItems(const ExternalItems& items) { items_ = items; }

 private:
  WeakPointer<ADocument> source_;
  WeakPointer<ADocument> target_;
  ExternalItems items_;
};

class TransferredProjectStandardsEventArgs
    : public RaisedAs<TransferredProjectStandardsEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(TransferredProjectStandardsEventArgs, TessaryAPISingleEventArgs)

 public:
  // Both documents are plain pointers of the same type, so the compiler will not notice if source
  // and target are swapped.
  TransferredProjectStandardsEventArgs(const EventSetup& setup, ADocument* source, ADocument* target,
                                       const ExternalItems& selected)
      : RaisedAs(setup), source_(source), target_(target), selected_(selected) {}
  // The source and target links are independent: either document may be null while the other still
  // answers.
  ADocument* getSourceDocument() const noexcept { return source_.ptr(); }
  ADocument* getTargetDocument() const noexcept { return target_.ptr(); }
  const ExternalItems& getSelectedExternalItems() const noexcept { return selected_; }

 private:
  WeakPointer<ADocument> source_;
  WeakPointer<ADocument> target_;
  ExternalItems selected_;
};

class ViewActivatingEventArgs : public RaisedAs<ViewActivatingEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(ViewActivatingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  // The new view comes first and the one being left second.
  ViewActivatingEventArgs(const EventSetup& setup, DBView* newActive, DBView* currentActive)
      : RaisedAs(setup), new_(newActive), current_(currentActive) {}
  DBView* getNewActiveView() const noexcept { return new_.ptr(); }
  DBView* getCurrentActiveView() const noexcept { return current_.ptr(); }

 private:
  WeakPointer<DBView> new_;
  WeakPointer<DBView> current_;
};

class ViewActivatedEventArgs : public RaisedAs<ViewActivatedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(ViewActivatedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  // Going from view A to view B, the earlier event is built with (B, A) and answers new B, current
  // A; this one is also built with (B, A) but answers current B, previous A. "Current" therefore
  // names a different view in each class.
  ViewActivatedEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, DBView* currentActive,
                         DBView* previousActive)
      : RaisedAs(setup, status), current_(currentActive), previous_(previousActive) {}
  DBView* getCurrentActiveView() const noexcept { return current_.ptr(); }
  DBView* getPreviousActiveView() const noexcept { return previous_.ptr(); }

 private:
  WeakPointer<DBView> current_;
  WeakPointer<DBView> previous_;
};

}  // namespace Norvale::Tessary::Native
