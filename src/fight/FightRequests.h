#pragma once

// Connects the fight model's request hooks to the command framework: the
// casts and target choices the model asks for become requests, and the
// item-status refresh becomes its command. Installed with the scheduler.
class FightRequests {
public:
    static void install();
};
