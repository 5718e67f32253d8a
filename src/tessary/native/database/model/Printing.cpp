/*
 * Records edits to saved print settings so that they can be reverted, and keeps the current choice
 * as an element id, not a pointer.
 */
#include "tessary/native/database/model/Printing.h"

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

void PrintSettings::setPrintParameters(const PrintParameters& parameters) {
  // The old values are captured before the assignment below; the lookup by id makes the callback
  // do nothing once the element is gone.
  getDocument()->recordEdit(getId(), [id = getId(), old = parameters_](ADocument& document) {
    if (auto* settings = nativeDowncast<PrintSettings>(document.getElement(id))) settings->parameters_ = old;
  });
  parameters_ = parameters;
}

IPrintSetting* PrintSetup::getCurrentPrintSetting() {
  if (auto* saved = nativeDowncast<PrintSettings>(document_->getElement(current_))) return saved;
  return &inSession_;
}

void PrintSetup::setCurrentPrintSetting(IPrintSetting* setting) {
  if (!setting || setting->getADocument() != document_)
    throw ArgumentException(here(), "The print setting does not belong to this document.");
  auto* saved = dynamic_cast<PrintSettings*>(setting);
  // The in-session setting is kept as a default id.
  current_ = saved ? saved->getId() : ElementId();
}

}  // namespace Norvale::Tessary::Native
