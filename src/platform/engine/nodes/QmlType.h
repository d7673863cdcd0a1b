#pragma once

#include <QtQml/qqml.h>

/// Offers a class to blueprints under its own name, in the QML module of the folder it is compiled in.
/// Write it once, in the class's source file and namespace.
#define ZORBEL_QML_TYPE(Class) ZORBEL_QML_TYPE_AS(Class, #Class)

#define ZORBEL_QML_TYPE_AS(Class, name)                                                                                \
    [[maybe_unused]] static const int kQmlTypeOf##Class = qmlRegisterType<Class>(ZORBEL_QML_MODULE, 1, 0, name)
