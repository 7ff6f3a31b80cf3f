#pragma once

// Root of every object the system keeps in its owning arrays. The only virtual
// behaviour in the system is destruction.
class CObject {
public:
    CObject() = default;
    virtual ~CObject() = default;
};
