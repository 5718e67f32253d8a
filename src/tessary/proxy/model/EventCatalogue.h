// The events that proxies forward to managed handlers: one row each, (name, kind). The rows drive the
// accessors of ApplicationProxy and DocumentProxy, the observers and the argument proxies' leaf classes.
// Kinds: Single, Pre, Post, PreDoc, PostDoc.
#pragma once

// Every application-level event, in the order of ApplicationProxy's accessors.
#define TESSARY_APPLICATION_EVENTS(X) \
  X(DocumentChanged, Single)          \
  X(DocumentSaving, PreDoc)           \
  X(DocumentSaved, PostDoc)           \
  X(DocumentSavingAs, PreDoc)         \
  X(DocumentSavedAs, PostDoc)

// The events that DocumentProxy offers per document, in its order.
#define TESSARY_DOCUMENT_EVENTS(X) \
  X(DocumentSaving, PreDoc)        \
  X(DocumentSaved, PostDoc)        \
  X(DocumentSavingAs, PreDoc)      \
  X(DocumentSavedAs, PostDoc)

#define TESSARY_DECLARE_EVENT_ARGS(Event, Kind) class Event##EventArgsProxy;
#define TESSARY_DECLARE_EVENT_ACCESSORS(Event, Kind)                       \
  void add_##Event(::System::EventHandler<Event##EventArgsProxy> handler); \
  void remove_##Event(::System::EventHandler<Event##EventArgsProxy> handler);
