/*
 * Gives each dependency status its enumerator's name as text; a value outside the enum also comes
 * out as "UnavailableOther".
 */
#include "services/analytics.h"

namespace services {

std::string nameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

}  // namespace services
