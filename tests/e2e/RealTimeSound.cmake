# Read by ctest after the discovered tests: the recorded-sound runs play in real time, and two
# at once on a busy machine starve each other's sound device (a gap in one looks like a fault
# of the mix), so they take turns.
set_tests_properties(
  RecordedSoundTest.AWholeOrderHasMusicThroughoutEveryLineAndNoClippedSample
  RecordedSoundTest.AWholeOrderInEnglishSpeaksEnglishInEveryStation
  RecordedSoundTest.NothingIsHeardWithTheThreeVolumesOff
  PROPERTIES RESOURCE_LOCK real_time_sound)
