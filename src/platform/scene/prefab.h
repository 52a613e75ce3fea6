// Templates: a layout file as an asset, and the making of nodes from it. A broken layout throws a LayoutError that
// names the file and the line, and leaves no nodes behind.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/node.h"

struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One element of a packed layout, in which pieces and styles are already filled in.
struct Element {
  std::string tag;
  std::vector<std::string> ids;
  // "file:line" of its source.
  std::string place;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  // Belongs to a template that another layout uses: components above that template's root cannot bind it.
  bool sealed = false;
};

class Prefab final : public Asset {
 public:
  // Loads every asset that the layout names, from the open bundles, and keeps them alive.
  static std::shared_ptr<Prefab> Parse(std::string_view xml, const std::string& path);

  const Element& root() const { return m_root; }
  std::shared_ptr<Asset> Referenced(std::string_view path) const;
  // Readies what the elements that start active name.
  void ReadyAhead() override;

 private:
  // In the order in which the layout first names them.
  void LoadReferences();
  static void ListReferences(const Element& element, std::vector<std::string>& references);
  void ReadyReferences(const Element& element);

  Element m_root;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_references;
};

// Builds the template under `parent` (or in the active scene), binds its fields and creates its components.
Ref<Node> Instantiate(const std::shared_ptr<const Prefab>& prefab, Ref<Node> parent = nullptr);
// The same, but no component is created until the caller activates the node.
Ref<Node> InstantiateInactive(const std::shared_ptr<const Prefab>& prefab, Ref<Node> parent = nullptr);
// An active copy of a node as its layout describes it, with the copy's fields bound to the copy's widgets. Without a
// parent it becomes the original's last sibling.
Ref<Node> Clone(Ref<Node> original, Ref<Node> parent = nullptr);

template <std::derived_from<Component> T>
Ref<T> Clone(const Ref<T>& original, Ref<Node> parent = nullptr) {
  return Clone(original->node(), parent)->template Get<T>();
}

// Shows `count` copies of a hidden node beside it, reusing those of earlier calls, and returns them. For short strips
// of cells in a row or grid; long lists use ListView.
std::vector<Ref<Node>> ShowCopies(Ref<Node> original, int count);

template <std::derived_from<Component> T>
std::vector<Ref<T>> ShowCopies(const Ref<T>& original, int count) {
  std::vector<Ref<T>> copies;
  for (const Ref<Node>& copy : ShowCopies(original->node(), count)) copies.push_back(copy->Get<T>());
  return copies;
}
