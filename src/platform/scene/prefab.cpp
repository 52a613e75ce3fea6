/*
 * Turns layout XML into a tree of elements, loads the assets that it names, and builds nodes from
 * it any number of times. Building takes two passes, because a field may bind to a node that comes
 * later in the layout: the first makes nodes and components and reads plain values, the second
 * binds fields to nodes. The new root stays inactive until its links are complete, and the callers
 * then decide whether to activate it. Nodes remember their element and share ownership of their
 * prefab, which is how a single node can be copied later.
 */
#include "platform/scene/prefab.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <unordered_map>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/assets/bundle.h"
#include "platform/os/strings.h"
#include "platform/scene/fields.h"
#include "platform/scene/placement.h"
#include "platform/scene/scenes.h"

namespace {

constexpr int kMaxDepth = 100;
// An element that is only a node, and one that is only a further component on its parent's node.
constexpr std::string_view kPlainTag = "Node";
constexpr std::string_view kAddTag = "Add";

// A local static is made on first use, so a Register call that runs while another file's statics
// are being set up finds the map ready.
std::unordered_map<std::string, std::unique_ptr<Component> (*)()>& Makers() {
  static std::unordered_map<std::string, std::unique_ptr<Component> (*)()> makers;
  return makers;
}

std::string PlaceOf(const std::string& path, std::string_view xml, ptrdiff_t offset) {
  const std::string_view before = xml.substr(0, std::max<ptrdiff_t>(offset, 0));
  return fmt::format("{}:{}", path, 1 + std::count(before.begin(), before.end(), '\n'));
}

Element ReadElement(pugi::xml_node source, const std::string& path, std::string_view xml, int depth) {
  // The root has depth 0. The later recursive walks follow the same tree, so this limit bounds
  // them too.
  if (depth > kMaxDepth) throw LayoutError(PlaceOf(path, xml, source.offset_debug()) + ": nested too deeply");
  Element element{source.name()};
  for (const pugi::xml_attribute attribute : source.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "id") {
      element.ids = Split(attribute.value(), ' ');
    } else if (name == "place") {
      element.place = attribute.value();
    } else if (name == "sealed") {
      // Its presence is enough; the value is not looked at.
      element.sealed = true;
    } else {
      element.attributes.emplace_back(name, attribute.value());
    }
  }
  if (element.place.empty()) element.place = PlaceOf(path, xml, source.offset_debug());
  for (const pugi::xml_node child : source.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(ReadElement(child, path, xml, depth + 1));
  }
  return element;
}

bool IsScripted(const Element& element) {
  // Looks at the element's own attribute only: a component that comes from the tag or from an Add
  // child does not count towards the nesting in Collect.
  return std::any_of(element.attributes.begin(), element.attributes.end(),
                     [](const auto& attribute) { return attribute.first == "component"; });
}

const AssetType kPrefabs(".prefab", Prefab::Parse);
const AssetType kScenes(".scene", Prefab::Parse);

}  // namespace

// A second registration under a name replaces the first. The result is true for any maker that is
// not null.
bool fields::Register(const char* name, std::unique_ptr<Component> (*make)()) { return Makers()[name] = make; }

std::shared_ptr<Prefab> Prefab::Parse(std::string_view xml, const std::string& path) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw LayoutError(PlaceOf(path, xml, result.offset) + ": " + result.description());
  auto prefab = std::make_shared<Prefab>();
  prefab->SetPath(path);
  // Built nodes point straight at these elements, so the tree must not change once the prefab is
  // in use.
  prefab->m_root = ReadElement(document.document_element(), path, xml, 0);
  prefab->LoadReferences();
  return prefab;
}

void Prefab::LoadReferences() {
  std::vector<std::string> references;
  ListReferences(m_root, references);
  // The assets have to come back in the order of the references, since the two lists are paired by
  // index.
  const std::vector<std::shared_ptr<Asset>> assets = Bundle::FindAll(references);
  for (size_t i = 0; i < references.size(); ++i) m_references[references[i]] = assets[i];
}

void Prefab::ListReferences(const Element& element, std::vector<std::string>& references) {
  for (const auto& [key, value] : element.attributes) {
    if (!value.starts_with("Assets/")) continue;
    for (const std::string& reference : Split(value, ';')) {
      if (std::find(references.begin(), references.end(), reference) == references.end()) {
        references.push_back(reference);
      }
    }
  }
  for (const Element& child : element.children) ListReferences(child, references);
}

void Prefab::ReadyAhead() { ReadyReferences(m_root); }

void Prefab::ReadyReferences(const Element& element) {
  // An inactive element is skipped with everything below it. This needs a loop of its own, as
  // `active` may stand after an attribute that names an asset.
  for (const auto& [key, value] : element.attributes) {
    if (key == "active" && value == "false") return;
  }
  for (const auto& [key, value] : element.attributes) {
    if (!value.starts_with("Assets/")) continue;
    for (const std::string& reference : Split(value, ';')) {
      if (const std::shared_ptr<Asset> asset = Referenced(reference)) asset->ReadyAhead();
    }
  }
  for (const Element& child : element.children) ReadyReferences(child);
}

std::shared_ptr<Asset> Prefab::Referenced(std::string_view assetPath) const {
  const auto found = m_references.find(assetPath);
  return found == m_references.end() ? nullptr : found->second;
}

// Makes one instance: first all nodes and components, then the links between them. The instance is left inactive.
class Builder {
 public:
  explicit Builder(std::shared_ptr<const Prefab> prefab) : m_prefab(std::move(prefab)) {
    // The callers make the Builder before they touch the prefab's root, so a null prefab ends here
    // as a LayoutError.
    if (!m_prefab) throw LayoutError("there is no template to make an instance of");
  }

  Node& Build(const Element& element, Node& parent) {
    Node& root = parent.NewChild({});
    try {
      Fill(root, element);
      for (const auto& [component, attributes] : m_made) Link(*component, *attributes);
      // Linking looks up attributes too, so this check has to come after it.
      for (const Attributes& attributes : m_attributes) attributes.CheckAllRead();
    } catch (...) {
      root.Detach();
      throw;
    }
    // Keeps what the layout says for StartsActive, which is therefore meaningful only after Build,
    // and switches the root off without going through SetActive.
    m_startsActive = std::exchange(root.m_active, false);
    return root;
  }
  bool StartsActive() const { return m_startsActive; }

  static Node& Copy(const Node& original, Node& parent) {
    if (!original.m_element) throw LayoutError(original.Path() + " was not made from a layout");
    return Builder(original.m_prefab).Build(*original.m_element, parent);
  }
  static bool IsCopy(const Node& node, const Node& original) {
    // Any node made from the same element counts, whoever made it. Doomed ones are still in the
    // tree but must not be reused.
    return &node != &original && node.m_element == original.m_element && !node.m_doomed;
  }

 private:
  struct Match {
    Node* node;
    // How many other components' nodes lie between the searching component and this node.
    int nesting;
  };

  void Fill(Node& node, const Element& element) {
    node.m_prefab = m_prefab;
    node.m_element = &element;
    node.m_name = !element.ids.empty() ? element.ids[0] : &element == &m_prefab->root() ? m_prefab->name : element.tag;
    Attributes& attributes = m_attributes.emplace_back(*m_prefab, element);
    attributes.Read("active", node.m_active);
    attributes.Read("grey", node.m_grey);
    attributes.Read("layer", node.m_layer);
    if (element.tag != kPlainTag) AddComponent(node, element.tag, attributes);
    AddScripts(node, attributes);
    // Placement looks at the roles of the node's components and of its parent's, so it follows the
    // lines that add them and precedes the children.
    ReadPlacement(node, attributes);
    for (const Element& child : element.children) {
      if (child.tag == kAddTag) {
        // An Add element has its own attributes, so its component can use the same field names as
        // the others on this node with different values.
        AddScripts(node, m_attributes.emplace_back(*m_prefab, child));
      } else {
        Fill(node.NewChild({}), child);
      }
    }
  }

  void AddScripts(Node& node, Attributes& attributes) {
    std::vector<std::string> names;
    attributes.Read("component", names);
    for (const std::string& name : names) AddComponent(node, name, attributes);
  }

  void AddComponent(Node& node, const std::string& name, Attributes& attributes) {
    const auto maker = Makers().find(name);
    if (maker == Makers().end()) attributes.Fail("there is no component " + name);
    Component& component = *node.m_components.emplace_back(maker->second());
    component.m_node = &node;
    // `enabled` goes to the first component of each attribute set: if the tag and `component` both
    // give one, enabled="false" switches off only the tag's. The size test comes first because
    // m_made is empty before the first component.
    if (node.m_components.size() == 1 || &attributes != m_made.back().second) {
      attributes.Read("enabled", component.m_enabled);
    }
    for (const Field& field : component.m_fields) {
      if (field.read) field.read(field.member, field.name, attributes);
    }
    component.Read(attributes);
    m_made.emplace_back(&component, &attributes);
  }

  // `open` is false below a node whose sealed children are private to the template that it is an instance of.
  static void Collect(Node& node, std::string_view id, int nesting, bool open, std::vector<Match>& matches) {
    // Nodes made without a layout are skipped with their subtrees, and so are sealed ones, except
    // directly below the scope. A scripted node raises the nesting of what lies below it, not its
    // own.
    for (const auto& child : node.m_children) {
      const Element* element = child->m_element;
      if (!element || (element->sealed && !open)) continue;
      if (child->HasId(id)) matches.push_back({child.get(), nesting});
      Collect(*child, id, nesting + IsScripted(*element), false, matches);
    }
  }

  static bool BindWithin(Node& scope, std::string_view id, const Field& field) {
    std::vector<Match> matches;
    if (scope.HasId(id)) matches.push_back({&scope, 0});
    Collect(scope, id, 0, true, matches);
    // The stable sort keeps tree order among equals, so the nearest and then the first node wins.
    std::stable_sort(matches.begin(), matches.end(), [](Match a, Match b) { return a.nesting < b.nesting; });
    int boundAt = INT_MAX;
    for (const Match& match : matches) {
      // The first successful bind fixes the level. With matches at 0, 0 and 1, a Many field takes
      // both at 0 and leaves the one at 1; if both are of the wrong type, the one at 1 is tried.
      if (match.nesting > boundAt || !field.bind(field.member, *match.node)) continue;
      boundAt = match.nesting;
      if (field.kind != Field::Kind::Many) break;
    }
    return boundAt != INT_MAX;
  }

  static void Link(Component& component, Attributes& attributes) {
    for (const Field& field : std::exchange(component.m_fields, {})) {
      if (!field.bind) continue;
      const std::string* other = attributes.Find(field.name);
      const std::string_view id = other ? std::string_view(*other) : field.name;
      bool bound = BindWithin(*component.m_node, id, field);
      // Only a field whose id is given by an attribute searches further up, one ancestor at a
      // time, and the climb does not stop at the root of the instance.
      for (Node* scope = component.m_node->m_parent; other && !bound && scope; scope = scope->m_parent) {
        bound = BindWithin(*scope, id, field);
      }
      // An optional field may stay unbound only if the layout did not name a target for it.
      if (!bound && (other || field.kind != Field::Kind::Optional)) {
        attributes.Fail(fmt::format("no widget of the right type with id=\"{}\" for the field {}", id, field.name));
      }
    }
  }

  std::shared_ptr<const Prefab> m_prefab;
  // A deque, because m_made and the callers up the recursion hold on to earlier entries while new
  // ones are added; a vector would move them.
  std::deque<Attributes> m_attributes;
  std::vector<std::pair<Component*, Attributes*>> m_made;
  bool m_startsActive = true;
};

Ref<Node> InstantiateInactive(const std::shared_ptr<const Prefab>& prefab, Ref<Node> parent) {
  Builder builder(prefab);
  return builder.Build(prefab->root(), *(parent ? parent : Scenes::Active()));
}

Ref<Node> Instantiate(const std::shared_ptr<const Prefab>& prefab, Ref<Node> parent) {
  Builder builder(prefab);
  Node& node = builder.Build(prefab->root(), *(parent ? parent : Scenes::Active()));
  node.SetActive(builder.StartsActive());
  return node;
}

Ref<Node> Clone(Ref<Node> original, Ref<Node> parent) {
  Node& copy = Builder::Copy(*original, *(parent ? parent : original->Parent()));
  // Active even if the layout says active="false", as it may for a node that serves only as a
  // pattern.
  copy.SetActive(true);
  return copy;
}

std::vector<Ref<Node>> ShowCopies(Ref<Node> original, int count) {
  original->SetActive(false);
  std::vector<Ref<Node>> shown;
  for (const Ref<Node>& sibling : original->Parent()->Children()) {
    if (!Builder::IsCopy(*sibling, *original)) continue;
    // Surplus copies are hidden, not destroyed. With five copies, a count of 3 shows the first
    // three; a later count of 7 shows all five and clones two more.
    sibling->SetActive(std::ssize(shown) < count);
    if (sibling->IsActive()) shown.push_back(sibling);
  }
  while (std::ssize(shown) < count) shown.push_back(Clone(original));
  return shown;
}
