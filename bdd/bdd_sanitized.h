// Whether this build has the address sanitizer. Such a build checks that
// no handle is used after the scratch scope that freed its node
// (bdd_scratch.h); other builds carry nothing of the check.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define BDD_CHECKS_HANDLES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BDD_CHECKS_HANDLES 1
#endif
#endif
