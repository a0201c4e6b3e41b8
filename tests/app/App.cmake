# Tests of the window program are added here.
