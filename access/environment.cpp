/*
 * Holds one process-wide settings object, built on first call, shared by reference.
 */
#include "environment.h"

namespace lumbra {

accessenvironment &environment()
{
    static accessenvironment settings;
    return settings;
}

} // namespace lumbra
