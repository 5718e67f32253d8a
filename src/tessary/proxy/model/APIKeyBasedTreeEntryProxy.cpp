#include "tessary/proxy/model/APIKeyBasedTreeEntryProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

using Native::KeyBasedTreeEntry;
using Native::KeynoteEntry;

namespace {

KeynoteEntry* KeynoteEntry_constructor(const String& key, const String& parentKey, const String& keynoteText) {
  return constructorShell().call(construct<KeynoteEntry, Native::AString, Native::AString, Native::AString>,
                                 required("key", key), required("parentKey", parentKey),
                                 required("keynoteText", keynoteText));
}

}  // namespace

String KeyBasedTreeEntryProxy::get_Key() { return shell(this).call(&KeyBasedTreeEntry::getKey); }
String KeyBasedTreeEntryProxy::get_ParentKey() { return shell(this).call(&KeyBasedTreeEntry::getParentKey); }

KeynoteEntryProxy::KeynoteEntryProxy(const String& key, const String& parentKey, const String& keynoteText)
    : DerivedProxy(KeynoteEntry_constructor(key, parentKey, keynoteText), true) {}
String KeynoteEntryProxy::get_KeynoteText() { return shell(this).call(&KeynoteEntry::getKeynoteText); }

}  // namespace Norvale::Tessary::Proxy
