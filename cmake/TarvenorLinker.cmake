# Links every program with lld (Debian's package, scripts/install-deps) when
# the compiler can use it, else with the system's ld. The many test programs
# and benchmarks each link the whole static library: lld takes a third to a
# fifth of ld's CPU time for them.
include(CheckLinkerFlag)
if(TARVENOR_FAST_LINKER)
  check_linker_flag(CXX -fuse-ld=lld TARVENOR_HAVE_LLD)
  if(TARVENOR_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
