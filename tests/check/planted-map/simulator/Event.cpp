// The frame step.
void run_frame(void)
{
}
