// The services of the container "GameSystem", built when the container is first used.
#pragma once

class VTLGameSystem;

// Builds the services into `system` in their start-up order.
void AssembleGameServices(VTLGameSystem& system);
