// The older argument classes: friend code builds them around a native TessaryEventArgs, which they neither
// own nor link to; whoever builds one keeps the native arguments alive while it is used.
#pragma once

#include "tessary/native/database/events/TessaryEventArgs.h"
#include "tessary/runtime/IDisposable.h"

namespace Norvale::Tessary::Proxy {

class DocumentProxy;

enum class EventStatusProxy : int32_t { Failed = -1, Succeeded = 0, Cancelled = 1 };

class TessaryEventArgsProxy : public System::EventArgs {
 public:
  // A null pointer is warned about, not refused.
  explicit TessaryEventArgsProxy(Native::TessaryEventArgs* args);
  // The operation's document as a new proxy that doesn't own it; null when there is none.
  System::Ref<DocumentProxy> get_documentForOperation() const;
  Native::TessaryEventArgs* getNativeEventArgs() const noexcept { return m_pEventArgs; }

 private:
  Native::TessaryEventArgs* m_pEventArgs;
};

class PreEventArgsProxy : public TessaryEventArgsProxy {
 public:
  explicit PreEventArgsProxy(Native::PreEventArgs* args) : TessaryEventArgsProxy(args) {}
};
class PreDocEventArgsProxy : public TessaryEventArgsProxy {
 public:
  explicit PreDocEventArgsProxy(Native::PreEventArgs* args) : TessaryEventArgsProxy(args) {}
};

class PostEventArgsProxy : public TessaryEventArgsProxy {
 public:
  // Reads the native status once; a null pointer is refused as the argument "object".
  explicit PostEventArgsProxy(Native::PostEventArgs* args);
  EventStatusProxy get_Status() const noexcept { return m_Status; }

 private:
  EventStatusProxy m_Status;
};
class PostDocEventArgsProxy : public PostEventArgsProxy {
 public:
  using PostEventArgsProxy::PostEventArgsProxy;
};

}  // namespace Norvale::Tessary::Proxy
