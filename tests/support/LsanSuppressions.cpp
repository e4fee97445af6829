// The printed sheet's text finds its font through fontconfig, whose cache lives as long as the
// process; the sanitizer build's leak check would otherwise take it for a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
