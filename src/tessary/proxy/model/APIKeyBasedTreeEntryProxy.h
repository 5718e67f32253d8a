// Entries of keyed tables, as the servers that load such tables make them.
//
//   content->AddEntry(gcnew<KeynoteEntryProxy>("09.10", "09", "Plaster"));
//
// An entry built from managed values is the proxy's own; one that native code hands out is borrowed.
#pragma once

#include "tessary/native/database/model/KeyBasedTreeEntries.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/runtime/String.h"

namespace Norvale::Tessary::Proxy {

using System::String;

class KeyBasedTreeEntryProxy : public WeakOrOwnedProxy<KeyBasedTreeEntryProxy, Native::KeyBasedTreeEntry> {
  TESSARY_PROXY_CLASS("DB", KeyBasedTreeEntryProxy, KeyBasedTreeEntry)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  String get_Key();
  String get_ParentKey();
};

class KeynoteEntryProxy : public DerivedProxy<KeynoteEntryProxy, Native::KeynoteEntry, KeyBasedTreeEntryProxy> {
  TESSARY_PROXY_CLASS("DB", KeynoteEntryProxy, KeynoteEntry)

 public:
  using DerivedProxy::DerivedProxy;
  KeynoteEntryProxy(const String& key, const String& parentKey, const String& keynoteText);
  String get_KeynoteText();
};

struct APIKeyBasedTreeEntryProxyTypeConverter
    : ObjectConverter<KeyBasedTreeEntryProxy, Native::KeyBasedTreeEntry, OwnerThroughCreator> {};
struct APIKeynoteEntryProxyTypeConverter : ObjectConverter<KeynoteEntryProxy, Native::KeynoteEntry, Registry> {};
TESSARY_CONVERTER(KeyBasedTreeEntry, APIKeyBasedTreeEntryProxyTypeConverter)
TESSARY_CONVERTER(KeynoteEntry, APIKeynoteEntryProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
