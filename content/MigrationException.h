// Thrown by a migration strategy to cancel its migration.
#pragma once

#include <stdexcept>

namespace Vantrel::VersionManagerFramework {

class MigrationException : public std::runtime_error {
  public:
    MigrationException() : std::runtime_error("CancelMigration") {}
};

}  // namespace Vantrel::VersionManagerFramework
