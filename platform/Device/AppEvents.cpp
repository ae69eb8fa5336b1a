/*
 * Turns a dependency status into its enumerator's name as text.
 */
#include "platform/Device/AppEvents.h"

namespace Velmo::Platform {

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached when the value matches no enumerator, for example one cast from an integer. The
    // switch has no default, so a compiler can warn when a new enumerator lacks a case.
    return "UnavailableOther";
}

}  // namespace Velmo::Platform
