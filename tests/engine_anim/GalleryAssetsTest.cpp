// Gallery templates load and work.
