#pragma once

#include <QObject>

#include <functional>
#include <memory>

using TTestFactory = std::function<std::unique_ptr<QObject>()>;

bool RegisterTestClass(const char* name, TTestFactory factory);

// Registers a QtTest class with the suite's main.
#define TOVEL_TEST(Class) \
    static const bool Class##Registered = \
        RegisterTestClass(#Class, [] { return std::unique_ptr<QObject>(new Class); });
