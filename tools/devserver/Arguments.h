#pragma once

#include "platform/records/Record.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vz::dev {

/// How an operation's parameter of type T is checked and read. Unlike Value::to() it takes nothing but a T, so that a
/// client which sends an id as a number where the server expects a text is found out. Only a std::optional<T> and a
/// Value may be null.
template <typename T>
struct Argument {
    static bool fits(const Value& value) { return value.getIf<T>() != nullptr; }
    static T read(const Value& value) { return *value.getIf<T>(); }
};

template <>
struct Argument<Value> {
    static bool fits(const Value&) { return true; }
    static Value read(const Value& value) { return value; }
};

template <>
struct Argument<double> {
    static bool fits(const Value& value) { return value.getIf<double>() || value.getIf<int>(); }
    static double read(const Value& value) { return value.to<double>(); }
};

template <>
struct Argument<int> {
    static bool fits(const Value& value) { return Argument<double>::fits(value) && value.to<double>() == read(value); }
    static int read(const Value& value) { return value.to<int>(); }
};

/// A record has to come under its class alias.
template <std::derived_from<Record> R>
struct Argument<Ref<R>> {
    static bool fits(const Value& value) { return value.getIf<Ref<Record>>() && read(value); }
    static Ref<R> read(const Value& value) { return std::dynamic_pointer_cast<R>(*value.getIf<Ref<Record>>()); }
};

template <typename T>
struct Argument<std::optional<T>> {
    static bool fits(const Value& value) { return value.isNull() || Argument<T>::fits(value); }

    static std::optional<T> read(const Value& value)
    {
        return value.isNull() ? std::nullopt : std::optional(Argument<T>::read(value));
    }
};

template <typename T>
struct Argument<QList<T>> {
    static bool fits(const Value& value)
    {
        const auto* list = value.getIf<Ref<ValueList>>();
        return list && std::ranges::all_of((*list)->items(), &Argument<T>::fits);
    }

    static QList<T> read(const Value& value)
    {
        QList<T> items;
        for (const Value& item : (*value.getIf<Ref<ValueList>>())->items())
            items.append(Argument<T>::read(item));
        return items;
    }
};

} // namespace vz::dev
