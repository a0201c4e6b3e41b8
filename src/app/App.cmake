# The window program is added here.
