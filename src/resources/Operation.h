#pragma once

// A unit of work of the resource worker: execute runs on the worker thread
// and touches only the operation's own fields and the file system;
// notifyDelegate runs on the main thread.
class Operation {
public:
    virtual ~Operation() = default;
    virtual void execute() = 0;
    virtual void notifyDelegate() = 0;
};
