# Links every program with the fastest linker the compiler can use: mold,
# else lld (Debian's packages, scripts/install-deps), else the system's ld.
# The many test programs each link the whole static library, so the linker
# is a large share of a cold build and most of an incremental one.
include(CheckLinkerFlag)
if(TARVENOR_FAST_LINKER)
  foreach(linker mold lld)
    string(TOUPPER ${linker} upper)
    check_linker_flag(CXX -fuse-ld=${linker} TARVENOR_HAVE_${upper})
    if(TARVENOR_HAVE_${upper})
      add_link_options(-fuse-ld=${linker})
      message(STATUS "Linking with ${linker}")
      break()
    endif()
  endforeach()
endif()
