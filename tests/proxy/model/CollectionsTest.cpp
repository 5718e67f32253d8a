/*
 * Exercises the collection proxies (sets, arrays, maps and their iterators) through the calls a
 * client would make. A shared fixture builds elements, a view and two categories in the project
 * document, and small helpers wrap them in proxies again at each call, so entries are matched by
 * what the proxies refer to and not by reference. The tests cover refusal when read-only, index
 * limits, ordering and duplicates, iterators that outlast a change, and null arguments. Refusals
 * mostly run as tables of lambdas handed to caught, which returns the exception so that its
 * message or parameter name can be compared.
 */
#include "proxy/model/ModelFixture.h"
#include "tessary/native/database/model/Printing.h"
#include "tessary/proxy/model/APICategoryNameMapProxy.h"
#include "tessary/proxy/model/APICategorySetProxy.h"
#include "tessary/proxy/model/APICurveArrayProxy.h"
#include "tessary/proxy/model/APIDefinitionBindingMapProxy.h"
#include "tessary/proxy/model/APIElementArrayProxy.h"
#include "tessary/proxy/model/APIElementSetProxy.h"
#include "tessary/proxy/model/APIPaperSizeSetProxy.h"
#include "tessary/proxy/model/APIPaperSourceSetProxy.h"
#include "tessary/proxy/model/APIPrintManagerProxy.h"
#include "tessary/proxy/model/APIViewSetProxy.h"
#include "tessary/proxy/values/APIGeometryProxies.h"

using namespace ModelTests;

namespace {

// Elements and the view are created inside a transaction, while the two categories go into the
// category table outside it. The native pointers kept here are borrowed: nothing in the fixture
// deletes them.
class Collections : public ModelTest {
 protected:
  Collections() {
    inTransaction(project, [&] {
      for (int i = 0; i < 3; ++i) elements.push_back(project->newElement(N::AString(L"E")));
      view = project->newElement<N::DBView>(N::AString(L"Level 1"));
    });
    project->getCategoryTable().addCategory(N::ElementId(-21), N::AString(L"Walls"), N::CategoryType::Model);
    project->getCategoryTable().addCategory(N::ElementId(-22), N::AString(L"Doors"), N::CategoryType::Model);
  }
  // The converter hands its result back through the Ref passed as second argument. The index isn't
  // checked, so i has to be 0, 1 or 2.
  Ref<P::ElementProxy> element(int i) {
    Ref<P::ElementProxy> proxy;
    P::APIElementProxyTypeConverter::NativeToManaged(elements[i], proxy);
    return proxy;
  }
  Ref<P::ViewProxy> viewProxy() {
    Ref<P::ViewProxy> proxy;
    P::APIDBViewProxyTypeConverter::NativeToManaged(view, proxy);
    return proxy;
  }
  // Built from the id alone, with no lookup here. The tests use -21 for Walls and -22 for Doors,
  // the two ids the constructor registers.
  Ref<P::CategoryProxy> category(std::int64_t id) { return gcnew<P::CategoryProxy>(project, N::ElementId(id)); }

  std::vector<N::Element*> elements;
  N::DBView* view = nullptr;
};

// Shared parameter definitions, ordered by name.
Ref<P::DefinitionProxy> definition(N::ADocument* document, std::int64_t id, const wchar_t* name) {
  // Document and id may differ between two definitions of one name; DefinitionMapsKeyByCompareTo
  // relies on that to show that the name decides.
  return gcnew<P::InternalDefinitionProxy>(
      document->defineParameter(N::ElementId(id), N::AString(name), N::StorageType::Double));
}

}  // namespace

// The collections that need content are filled first, because the flag set afterwards blocks
// filling them. Each change in the table then has to fail with the same message.
TEST_F(Collections, ReadOnlyCollectionsRefuseEveryChange) {
  auto set = gcnew<P::ElementSetProxy>();
  auto array = gcnew<P::ElementArrayProxy>();
  auto views = gcnew<P::ViewSetProxy>();
  auto categories = gcnew<P::CategorySetProxy>();
  auto names = gcnew<P::CategoryNameMapProxy>();
  auto bindings = gcnew<P::DefinitionBindingMapProxy>();
  set->Insert(element(0));
  array->Append(element(0));
  names->Insert("Walls", category(-21));
  // The Refs have different types, so the loop goes through raw pointers to the common base. The
  // Refs above keep the objects alive meanwhile.
  for (P::APIObjectProxy* collection :
       {static_cast<P::APIObjectProxy*>(set.get()), static_cast<P::APIObjectProxy*>(array.get()),
        static_cast<P::APIObjectProxy*>(views.get()), static_cast<P::APIObjectProxy*>(categories.get()),
        static_cast<P::APIObjectProxy*>(names.get()), static_cast<P::APIObjectProxy*>(bindings.get())})
    collection->SetReadOnlyInternal(true);
  // Each of these would succeed on a writable collection: the inserts name entries not yet held,
  // the erases and replacements name ones that are, and index 0 exists. A refusal can therefore
  // come from nothing but the flag.
  std::function<void()> changes[] = {
      [&] { set->Insert(element(1)); },
      [&] { set->Erase(element(0)); },
      [&] { set->Clear(); },
      [&] { array->Append(element(1)); },
      [&] { array->Insert(element(1), 0); },
      [&] { array->Insert(nullptr, 0); },
      [&] { array->set_Item(0, element(1)); },
      [&] { array->Clear(); },
      [&] { views->Insert(viewProxy()); },
      [&] { categories->Insert(category(-22)); },
      [&] { names->Insert("Doors", category(-22)); },
      [&] { names->set_Item("Walls", category(-22)); },
      [&] { names->Erase("Walls"); },
      [&] { bindings->Insert(definition(project, -8001, L"Load"), gcnew<P::BindingProxy>()); },
  };
  for (auto& change : changes) {
    auto e = caught<P::InvalidOperationExceptionProxy>(change);
    EXPECT_EQ(e.get_Message(), "Collection is read-only");
  }
  // A change that slipped through would show here: Clear would leave 0, and inserting element 1
  // would leave 2.
  EXPECT_EQ(set->get_Size(), 1);
  EXPECT_EQ(array->get_Size(), 1);
  // The name also proves that the refused set_Item had no effect, since it tried to put the Doors
  // category under this key.
  EXPECT_EQ(names->get_Item("Walls")->get_Name(), "Walls");  // reading still works
}

// With two elements held, get_Item and set_Item accept 0 and 1, and Insert accepts 0 to 2. The
// table steps just outside those limits, and the same message and parameter name are expected
// whichever member is called.
TEST_F(Collections, ArrayIndexesAreCheckedByName) {
  auto array = gcnew<P::ElementArrayProxy>();
  array->Append(element(0));
  array->Append(element(1));
  struct Case {
    std::function<void()> call;
  } cases[] = {
      {[&] { array->Insert(element(2), -1); }},
      {[&] { array->Insert(element(2), 3); }},
      {[&] { array->Insert(nullptr, 3); }},  // a null element is checked like any other
      {[&] { array->get_Item(2); }},
      {[&] { array->get_Item(-1); }},
      {[&] { array->set_Item(2, element(2)); }},
  };
  for (const Case& c : cases) {
    auto e = caught<P::ArgumentExceptionProxy>(c.call);
    EXPECT_EQ(e.get_Message(), "index is out of range");
    EXPECT_EQ(e.get_ParamName(), "index");
  }
  // Starting from [e0, e1], the three inserts give [e0, e1, e2], then [e2, e0, e1, e2], then [e2,
  // null, e0, e1, e2], which is the order the walk below expects.
  array->Insert(element(2), 2);  // Size itself appends
  array->Insert(element(2), 0);  // the same element may appear twice
  array->Insert(nullptr, 1);     // and null, boxed as it is
  // The walk writes 0 for a null entry, because a null has no id to read.
  std::vector<std::int64_t> ids;
  for (auto it = array->ForwardIterator(); it->MoveNext();)
    ids.push_back(it->get_Current() == nullptr ? 0 : it->get_Current()->get_Id()->get_Value());
  EXPECT_EQ(ids, (std::vector<std::int64_t>{elements[2]->getId().value(), 0, elements[0]->getId().value(),
                                            elements[1]->getId().value(), elements[2]->getId().value()}));
  // Reads the entry itself, as the 0 in the list above is merely this test's marker for null.
  EXPECT_EQ(array->get_Item(1), nullptr);
}

// Sets decide by their comparator whether two items are the same, so separately made proxies of
// one element count as one entry.
TEST_F(Collections, SetsOrderAndCollapseByTheirComparator) {
  auto set = gcnew<P::ElementSetProxy>();
  // Five inserts name three different elements: the second 0 and the second 2 are dropped, which
  // leaves a size of 3.
  for (int i : {2, 0, 1, 0, 2}) set->Insert(element(i));  // new proxies each time
  EXPECT_EQ(set->get_Size(), 3);
  std::vector<std::int64_t> ids;
  for (auto it = set->ForwardIterator(); it->MoveNext();) ids.push_back(it->get_Current()->get_Id()->get_Value());
  // The inserts began with element 2, so a sorted walk shows that the set orders by id and not by
  // arrival.
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  EXPECT_TRUE(set->Contains(element(1)));
  // Erase returns how many entries went: 1 the first time and 0 once the element is gone, without
  // raising. The proxy passed in need not be the one that was inserted.
  EXPECT_EQ(set->Erase(element(1)), 1);
  EXPECT_EQ(set->Erase(element(1)), 0);

  auto categories = gcnew<P::CategorySetProxy>();
  EXPECT_TRUE(categories->Insert(category(-21)));
  EXPECT_FALSE(categories->Insert(category(-21)));  // equal hash codes are one entry
  EXPECT_TRUE(categories->Insert(category(-22)));

  auto names = gcnew<P::CategoryNameMapProxy>();
  EXPECT_TRUE(names->Insert("Walls", category(-21)));
  EXPECT_FALSE(names->Insert("Walls", category(-22)));  // the entry keeps its first value
  // Insert under a key already held returns false and does not overwrite, so the id is still -21
  // and not -22.
  EXPECT_EQ(names->get_Item("Walls")->get_Id()->get_Value(), -21);
  // Looking up an absent key raises an exception instead of returning null.
  auto missing = caught<P::ArgumentExceptionProxy>([&] { names->get_Item("Roofs"); });
  EXPECT_EQ(missing.get_ParamName(), "key");
}

// The key order can come neither from insertion, since Span goes in first, nor from ascending ids,
// since Span's -8002 is below Load's -8001. Load still comes first in the walk, so the names
// decide.
TEST_F(Collections, DefinitionMapsKeyByCompareTo) {
  auto bindings = gcnew<P::DefinitionBindingMapProxy>();
  auto load = gcnew<P::BindingProxy>();
  EXPECT_TRUE(bindings->Insert(definition(project, -8002, L"Span"), gcnew<P::BindingProxy>()));
  EXPECT_TRUE(bindings->Insert(definition(project, -8001, L"Load"), load));
  // Another definition of the same name compares as 0: the same key.
  EXPECT_FALSE(bindings->Insert(definition(family, -8003, L"Load"), gcnew<P::BindingProxy>()));
  std::vector<std::string> order;
  for (auto it = bindings->ForwardIterator(); it->MoveNext();) order.push_back(it->get_Key()->get_Name().toUtf8());
  EXPECT_EQ(order, (std::vector<std::string>{"Load", "Span"}));
  // A definition from another document, with an id that was never inserted, still finds the entry
  // by its name. Getting load back also shows that the refused second insert left the stored value
  // alone.
  EXPECT_EQ(bindings->get_Item(definition(family, -8004, L"Load")), load);
}

// An iterator has to notice that its collection changed or was disposed, and refuse each use
// instead of reading storage that may have moved.
TEST_F(Collections, IteratorsOfChangedOrDisposedCollectionsRaise) {
  // Each iterateThenChange returns an iterator that is already stale. The disposed field selects
  // the exception expected: InvalidObjectExceptionProxy for a disposed collection,
  // InvalidOperationExceptionProxy for a changed one.
  struct Case {
    const char* what;
    std::function<Ref<System::IEnumerator>(bool dispose)> iterateThenChange;
    bool disposed;
  };
  // These outlive the lambdas that change them, and the set is read again at the end of the test
  // with the two elements its case put in.
  auto set = gcnew<P::ElementSetProxy>();
  auto array = gcnew<P::ElementArrayProxy>();
  auto names = gcnew<P::CategoryNameMapProxy>();
  Case cases[] = {
      {"set changed",
       [&](bool) {
         set->Insert(element(0));
         auto it = set->GetEnumerator();
         it->MoveNext();
         set->Insert(element(1));
         return it;
       },
       false},
      {"array changed",
       [&](bool) {
         array->Append(element(0));
         auto it = array->GetEnumerator();
         it->MoveNext();
         for (int i = 0; i < 40; ++i) array->Append(element(1));  // the storage moves
         return it;
       },
       false},
      {"map cleared",
       [&](bool) {
         names->Insert("Walls", category(-21));
         auto it = names->GetEnumerator();
         it->MoveNext();
         names->Clear();
         return it;
       },
       false},
      {"set disposed",
       [&](bool) {
         // This set is local to the lambda, so the iterator returned is all that the test keeps of
         // it.
         auto local = gcnew<P::ElementSetProxy>();
         local->Insert(element(0));
         auto it = local->GetEnumerator();
         local->Dispose();
         return it;
       },
       true},
  };
  for (Case& c : cases) {
    auto it = c.iterateThenChange(c.disposed);
    // MoveNext, the current item and Reset are tried in turn on the same stale iterator. Reset
    // must not revive it, and neither may an earlier refusal.
    for (const std::function<void()>& use : std::initializer_list<std::function<void()>>{
             [&] { it->MoveNext(); }, [&] { it->currentObject(); }, [&] { it->Reset(); }}) {
      try {
        use();
        ADD_FAILURE() << c.what << ": no exception";
      } catch (const P::InvalidObjectExceptionProxy&) {
        EXPECT_TRUE(c.disposed) << c.what;
      } catch (const P::InvalidOperationExceptionProxy& e) {
        EXPECT_FALSE(c.disposed) << c.what;
        EXPECT_EQ(e.get_Message(), "The collection was changed after the iterator was made.");
      }
    }
  }
  // A fresh iterator over the changed set is fine, and says when it is not on an item.
  auto it = set->ForwardIterator();
  // There is no current item before the first MoveNext, nor after the one that returned false, and
  // both positions raise the same exception type.
  caught<P::InvalidOperationExceptionProxy>([&] { it->get_Current(); });
  int count = 0;
  while (it->MoveNext()) ++count;
  // Elements 0 and 1, both inserted by the "set changed" case above.
  EXPECT_EQ(count, 2);
  caught<P::InvalidOperationExceptionProxy>([&] { it->get_Current(); });
}

TEST_F(Collections, ViewSetsHoldViews) {
  auto views = gcnew<P::ViewSetProxy>();
  // Both inserts convert the same native view, so the second finds it already present and returns
  // false.
  EXPECT_TRUE(views->Insert(viewProxy()));
  EXPECT_FALSE(views->Insert(viewProxy()));
  EXPECT_EQ(views->ForwardIterator()->MoveNext(), true);
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { views->Insert(nullptr); }).get_ParamName(), "item");
}

// Every collection member whose item or key is required, given null: the refusal names the argument and the
// collection holds what it held.
TEST_F(Collections, MembersRefuseANullItemOrKeyByNameAndChangeNothing) {
  // Each collection gets exactly one valid entry first, so that an entry lost and a null added
  // would both be visible.
  auto array = gcnew<P::ElementArrayProxy>();
  array->Append(element(0));
  auto set = gcnew<P::ElementSetProxy>();
  set->Insert(element(1));
  auto views = gcnew<P::ViewSetProxy>();
  views->Insert(viewProxy());
  auto categories = gcnew<P::CategorySetProxy>();
  categories->Insert(category(-21));
  // Declared before the set, and so destroyed after it, because the proxy is built on this
  // object's address. The paper source below follows the same order.
  N::PaperSize a3(N::AString(L"A3"));
  auto sizes = gcnew<P::PaperSizeSetProxy>();
  sizes->Insert(gcnew<P::PaperSizeProxy>(&a3));
  N::PaperSource tray(N::AString(L"Tray 1"));
  auto sources = gcnew<P::PaperSourceSetProxy>();
  sources->Insert(gcnew<P::PaperSourceProxy>(&tray));
  auto names = gcnew<P::CategoryNameMapProxy>();
  names->Insert("Walls", category(-21));
  auto load = definition(project, -8001, L"Load");
  auto bindings = gcnew<P::DefinitionBindingMapProxy>();
  bindings->Insert(load, gcnew<P::BindingProxy>());
  auto curve = P::CurveProxy::CreateLine(gcnew<P::XYZProxy>(0, 0, 0), gcnew<P::XYZProxy>(4, 0, 0));
  auto loop = gcnew<P::CurveArrayProxy>();
  loop->Append(curve);
  // The profile holds the loop, so the two CurveArray kinds are tested on one nested structure.
  auto profile = gcnew<P::CurveArrArrayProxy>();
  profile->Append(loop);

  // What each collection holds, as a walk over it reads it.
  auto contents = [](auto& collection) {
    // Joins the size to one mark per item walked: "1:x" for one real entry. A null that got into
    // the array would give "2:x0", so size and content are compared together.
    std::string held = std::to_string(collection->get_Size()) + ":";
    for (auto it = collection->ForwardIterator(); it->MoveNext();) held += it->get_Current() ? "x" : "0";
    return held;
  };
  // Gives the sizes of the loop and the profile as "1/1", so both curve cases watch both levels.
  auto curves = [&] { return std::to_string(loop->get_Size()) + "/" + std::to_string(profile->get_Size()); };
  // ElementArray::Insert is absent on purpose of the rule: it takes a null element, as
  // ArrayIndexesAreCheckedByName shows, whereas Append and set_Item refuse one.
  struct Case {
    const char* member;
    const char* argument;
    std::function<void()> passNull;
    std::function<std::string()> held;
  } cases[] = {
      {"ElementArray::Append", "element", [&] { array->Append(nullptr); }, [&] { return contents(array); }},
      {"ElementArray::set_Item", "element", [&] { array->set_Item(0, nullptr); }, [&] { return contents(array); }},
      {"ElementSet::Insert", "item", [&] { set->Insert(nullptr); }, [&] { return contents(set); }},
      {"ElementSet::Erase", "item", [&] { set->Erase(nullptr); }, [&] { return contents(set); }},
      {"ElementSet::Contains", "item", [&] { set->Contains(nullptr); }, [&] { return contents(set); }},
      {"ViewSet::Insert", "item", [&] { views->Insert(nullptr); }, [&] { return contents(views); }},
      {"ViewSet::Erase", "item", [&] { views->Erase(nullptr); }, [&] { return contents(views); }},
      {"CategorySet::Insert", "item", [&] { categories->Insert(nullptr); }, [&] { return contents(categories); }},
      {"CategorySet::Erase", "item", [&] { categories->Erase(nullptr); }, [&] { return contents(categories); }},
      {"PaperSizeSet::Insert", "item", [&] { sizes->Insert(nullptr); }, [&] { return contents(sizes); }},
      {"PaperSourceSet::Insert", "item", [&] { sources->Insert(nullptr); }, [&] { return contents(sources); }},
      {"CategoryNameMap::Insert", "key", [&] { names->Insert(nullptr, category(-22)); },
       [&] { return contents(names); }},
      {"CategoryNameMap::set_Item", "key", [&] { names->set_Item(nullptr, category(-22)); },
       [&] { return contents(names); }},
      {"CategoryNameMap::get_Item", "key", [&] { names->get_Item(nullptr); }, [&] { return contents(names); }},
      {"CategoryNameMap::Contains", "key", [&] { names->Contains(nullptr); }, [&] { return contents(names); }},
      {"CategoryNameMap::Erase", "key", [&] { names->Erase(nullptr); }, [&] { return contents(names); }},
      {"DefinitionBindingMap::Insert", "key", [&] { bindings->Insert(nullptr, gcnew<P::BindingProxy>()); },
       [&] { return contents(bindings); }},
      {"DefinitionBindingMap::set_Item", "key", [&] { bindings->set_Item(nullptr, gcnew<P::BindingProxy>()); },
       [&] { return contents(bindings); }},
      {"DefinitionBindingMap::Erase", "key", [&] { bindings->Erase(nullptr); }, [&] { return contents(bindings); }},
      {"CurveArray::Append", "curve", [&] { loop->Append(nullptr); }, curves},
      {"CurveArrArray::Append", "curves", [&] { profile->Append(nullptr); }, curves},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // Taken afresh for each case because the cases share their collections; a case is then judged
    // by its own effect alone.
    const std::string before = c.held();
    // The argument name follows the member's own parameter: "item" for sets, "key" for maps, and
    // "element", "curve" or "curves" for the arrays.
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(c.passNull).get_ParamName(), c.argument);
    EXPECT_EQ(c.held(), before);
  }
}
