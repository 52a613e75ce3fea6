// What a form is opened or refreshed with, written at the call as a braced list:
//   UIManager::ShowUIForms(UIFormConst::MsgBox, {1, kSellText, Action{this, &Bag::Sell}, hero, ids});
// The form reads them by place. A missing argument, or one of another type, throws; the form manager logs that.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/scene/event.h"

// One argument: nothing, a whole number or enumerator, a bool, a text, a callback, a list or a record.
class Arg {
 public:
  Arg() = default;
  Arg(std::nullptr_t) {}
  template <class Number>
    requires(std::is_integral_v<Number> || std::is_enum_v<Number>)
  Arg(Number number) {
    if constexpr (std::is_same_v<Number, bool>) {
      m_value.emplace<bool>(number);
    } else {
      m_value.emplace<int64_t>(static_cast<int64_t>(number));
    }
  }
  Arg(const char* text) : Arg(std::string(text)) {}
  Arg(std::string text) : m_value(std::in_place_type<std::string>, std::move(text)) {}
  template <class... Parameters>
  Arg(Callback<Parameters...> callback) : Arg(Of(std::move(callback))) {}
  template <class T>
  Arg(std::vector<T> list) : Arg(Of(std::move(list))) {}
  template <class T>
  Arg(std::shared_ptr<T> record) : Arg(Of(std::move(record))) {}

  // Any other value, such as a message or a plain struct. Args::As reads it.
  template <class T>
  static Arg Of(T value) {
    Arg arg;
    arg.m_value.emplace<std::any>(std::move(value));
    return arg;
  }

 private:
  friend class Args;
  std::variant<std::monostate, int64_t, bool, std::string, std::any> m_value;
};

// The readers that take a fallback give it for an argument that is missing or is nothing.
class Args {
 public:
  Args() = default;
  Args(std::initializer_list<Arg> args) : m_args(args) {}

  void Add(Arg arg) { m_args.push_back(std::move(arg)); }
  int Count() const { return static_cast<int>(m_args.size()); }
  bool Empty() const { return m_args.empty(); }
  // There is an argument at that place, and it is not nothing.
  bool Has(int index) const;
  bool IsInt(int index) const;
  bool IsText(int index) const;

  // Throws for a number that does not fit.
  int Int(int index) const;
  int64_t Long(int index) const;
  bool Bool(int index) const;
  const std::string& String(int index) const;
  int Int(int index, int fallback) const { return Has(index) ? Int(index) : fallback; }
  int64_t Long(int index, int64_t fallback) const { return Has(index) ? Long(index) : fallback; }
  bool Bool(int index, bool fallback) const { return Has(index) ? Bool(index) : fallback; }
  std::string String(int index, std::string fallback) const { return Has(index) ? String(index) : fallback; }
  template <class E>
  E Enum(int index) const {
    return static_cast<E>(Int(index));
  }

  // These three give an empty one for an argument that is missing or is nothing. Call(i) is an Action, Call<int>(i) a
  // Callback<int>.
  template <class... Parameters>
  Callback<Parameters...> Call(int index) const {
    return OrEmpty<Callback<Parameters...>>(index);
  }
  template <class T>
  std::vector<T> List(int index) const {
    return OrEmpty<std::vector<T>>(index);
  }
  template <class T>
  std::shared_ptr<T> Record(int index) const {
    return OrEmpty<std::shared_ptr<T>>(index);
  }

  // For callbacks, lists, records and what Arg::Of made, by their exact type.
  template <class T>
  bool Is(int index) const {
    return std::any_cast<T>(Other(index)) != nullptr;
  }
  template <class T>
  const T& As(int index) const {
    const T* value = std::any_cast<T>(Other(index));
    if (!value) Fail(index, "of the type that the form takes");
    return *value;
  }

 private:
  template <class T>
  T OrEmpty(int index) const {
    return Has(index) ? As<T>(index) : T{};
  }
  template <class T>
  const T* Find(int index) const;
  const std::any* Other(int index) const;
  [[noreturn]] void Fail(int index, std::string_view wanted) const;

  std::vector<Arg> m_args;
};
